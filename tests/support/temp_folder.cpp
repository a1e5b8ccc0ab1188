/*
 * Backs a scratch folder with a uniquely named directory, made by the constructor and deleted by
 * the destructor.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/resources.h"

namespace support {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "pellora-test-XXXXXX") {
  // mkdtemp fills in the six X's in place, so path_ then holds the real name.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
  // Taking an error code keeps a failed removal from throwing.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(std::string_view name, std::string_view content) const {
  const std::filesystem::path file = PathOf(name);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

std::string TempFolder::Read(std::string_view name) const {
  return engine::ResourceFolder(path_).ReadText(name).value_or("");
}

}  // namespace support
