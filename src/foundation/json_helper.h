#pragma once

#include "engine/core/json.h"
#include "platform/engine_names.h"

/// Arrays by way of an object with the one member "Items".
namespace pellora::JsonHelper {

template <class T>
struct Wrapper {
  std::vector<T> Items;

  void Members(JsonMembers& json) { json("Items", Items); }
};

/// Reads a bare JSON array. Throws `JsonError`.
template <class T>
std::vector<T> FromJson(const std::string& json) {
  return FromJsonText<Wrapper<T>>("{\"Items\":" + json + "}").Items;
}

/// Writes the wrapping object, not a bare array.
template <class T>
std::string ToJson(std::vector<T> array, bool prettyPrint = false) {
  return ToJsonText(Wrapper<T>{std::move(array)}, prettyPrint);
}

}  // namespace pellora::JsonHelper
