#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A clip of sound or music. Cheap to copy and to keep; an empty one plays nothing.
class Sound {
 public:
  struct Data {
    std::string path;  ///< As given to `LoadSound`.
    std::string name;  ///< The last step of the path.
    std::string file;
    float seconds = 0;
    bool streamed = false;  ///< Music, which is decoded as it plays, one track at a time.
  };

  Sound() = default;
  explicit Sound(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

  explicit operator bool() const { return data_ != nullptr; }
  const Data* operator->() const { return data_.get(); }
  bool operator==(const Sound&) const = default;

 private:
  std::shared_ptr<const Data> data_;
};

/// The clip at a resource path without its extension, such as "sounds/click". One that is missing
/// or broken is logged once, and is empty.
Sound LoadSound(std::string_view path);

}  // namespace engine
