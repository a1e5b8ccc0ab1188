#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/core/resources.h"
#include "platform/engine_names.h"

namespace pellora {

/// The JSON resource `path`. Throws `std::runtime_error`, naming it, when it cannot be used.
template <class T>
T ReadShippedData(const std::string& path) {
  const auto text = Resources().ReadText(path);
  if (!text) throw std::runtime_error("the resource " + path + " is missing");
  try {
    return FromJsonText<T>(*text);
  } catch (const JsonError& error) {
    throw std::runtime_error("the resource " + path + " is damaged: " + error.what());
  }
}

}  // namespace pellora
