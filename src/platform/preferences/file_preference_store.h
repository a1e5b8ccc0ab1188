#pragma once

#include <memory>
#include <string>

#include "platform/files/durable_file.h"
#include "platform/preferences/preference_store.h"

namespace pellora {

/// Preferences kept as one flat JSON object in a `DurableFile`.
class FilePreferenceStore : public PreferenceStore {
 public:
  explicit FilePreferenceStore(const std::string& path, FileSystem& files = FileSystem::Real());

  /// A store in memory that starts with what is saved at `path`, and never touches the files.
  static PreferenceStore Peek(const std::string& path);

  void Flush() override;

 private:
  explicit FilePreferenceStore(std::unique_ptr<DurableFile> file);

  std::unique_ptr<DurableFile> file_;
};

}  // namespace pellora
