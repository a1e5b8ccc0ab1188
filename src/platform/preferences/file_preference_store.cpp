/*
 * Loads preferences from a durable file and its last good copy into the in-memory store, and
 * writes all entries back on `Flush`. Changes stay in memory until then.
 */
#include "platform/preferences/file_preference_store.h"

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace pellora {
namespace {

PreferenceStore Load(DurableFile& file) {
  TextMap entries;
  TextMap lastGood;
  // Parsing throws before the assignment, so a damaged file leaves `entries` untouched and the
  // last good copy is tried.
  file.Load([&](const std::string& text) { entries = ParseTextMap(text); });
  file.LoadLastGood([&](const std::string& text) { lastGood = ParseTextMap(text); });
  return PreferenceStore(std::move(entries), std::move(lastGood));
}

TextMap ReadOrNothing(const std::string& path) {
  try {
    return ParseTextMap(FileSystem::Real().Read(path).value_or("{}"));
  } catch (const std::runtime_error& error) {
    log::Warning("{} cannot be used: {}", path, error.what());
    return {};
  }
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(const std::string& path, FileSystem& files)
    : FilePreferenceStore(std::make_unique<DurableFile>(path, files)) {}

// The base is built before `file_`, so `file` is read before it is moved from.
FilePreferenceStore::FilePreferenceStore(std::unique_ptr<DurableFile> file)
    : PreferenceStore(Load(*file)), file_(std::move(file)) {}

PreferenceStore FilePreferenceStore::Peek(const std::string& path) {
  // Reads directly and not through `DurableFile`, which would rename a damaged file.
  return PreferenceStore(ReadOrNothing(path), ReadOrNothing(DurableFile::LastGoodPath(path)));
}

void FilePreferenceStore::Flush() { file_->Save(ToJsonText(Entries(), /*indented=*/true) + "\n"); }

}  // namespace pellora
