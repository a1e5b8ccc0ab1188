#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ordered_map.h"

/// Reads and writes plain structs as JSON. A struct lists its members once, for both directions:
///
///     struct Prize {
///       int amount = 0;
///       std::optional<std::vector<int>> tiles;  // null is kept apart from empty
///       void Members(JsonMembers& json) { json("amount", amount)("tiles", tiles); }
///     };
///
/// Members are written in that order. On reading, an unknown member is passed over, and one that
/// is missing keeps its value, as does a null where the member is not optional. A type with a form
/// of its own has `void ReadJson(const Json&)` and `void WriteJson(Json&) const` instead.
///
/// None of this needs the full JSON library header, which is slow to compile.
namespace engine {

using Json = nlohmann::ordered_json;

/// Text that is not JSON, or JSON of the wrong shape. The message leads to the offending member.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JsonMembers;

namespace json {

/// Parses `text`, refusing what is nested unreasonably deep, and hands the document to `use`.
void Parse(std::string_view text, const std::function<void(const Json&)>& use);

/// The text of the document that `fill` builds.
std::string Print(const std::function<void(Json&)>& fill, bool indented = false);

bool IsNull(const Json& value);
bool IsNumber(const Json& value);
void ExpectObject(const Json& value);
void ForEachItem(const Json& array, const std::function<void(const Json&)>& use);
void ForEachMember(const Json& object,
                   const std::function<void(const std::string&, const Json&)>& use);

/// Hands the member `name` to `use`, if there is one.
void WithMember(const Json& object, std::string_view name,
                const std::function<void(const Json&)>& use);

void MakeArray(Json& value);
void MakeObject(Json& value);
Json& AddItem(Json& array);
Json& AddMember(Json& object, std::string_view name);

/// The whole number that a member's name spells.
std::int64_t ParseKey(const std::string& key, std::int64_t least, std::int64_t most);

void Read(const Json& from, bool& value);
void Read(const Json& from, int& value);
void Read(const Json& from, std::int64_t& value);
void Read(const Json& from, float& value);
void Read(const Json& from, double& value);
void Read(const Json& from, std::string& value);

void Write(Json& to, bool value);
void Write(Json& to, int value);
void Write(Json& to, std::int64_t value);
void Write(Json& to, float value);
void Write(Json& to, double value);
void Write(Json& to, const std::string& value);

template <class T>
concept Record = requires(T& value, JsonMembers& members) {
  value.Members(members);
};

template <class T>
concept Custom = requires(T& value, const Json& from) {
  value.ReadJson(from);
};

template <class T>
concept Enumeration = std::is_enum_v<T>;

// Declared ahead, since each may hold any of the others.
template <Record T>
void Read(const Json& from, T& value);
template <Record T>
void Write(Json& to, const T& value);
template <class T>
void Read(const Json& from, std::vector<T>& list);
template <class T>
void Write(Json& to, const std::vector<T>& list);
template <class Key, class Value>
void Read(const Json& from, OrderedMap<Key, Value>& map);
template <class Key, class Value>
void Write(Json& to, const OrderedMap<Key, Value>& map);

template <Custom T>
void Read(const Json& from, T& value) {
  value.ReadJson(from);
}

template <Custom T>
void Write(Json& to, const T& value) {
  value.WriteJson(to);
}

template <Enumeration T>
void Read(const Json& from, T& value) {
  int number = 0;
  Read(from, number);
  value = static_cast<T>(number);
}

template <Enumeration T>
void Write(Json& to, T value) {
  Write(to, static_cast<int>(value));
}

template <class T>
void Read(const Json& from, std::optional<T>& value) {
  if (IsNull(from)) return value.reset();
  Read(from, value.emplace());
}

template <class T>
void Write(Json& to, const std::optional<T>& value) {
  if (value) Write(to, *value);
}

template <class T>
void Read(const Json& from, std::vector<T>& list) {
  list.clear();
  ForEachItem(from, [&](const Json& item) {
    T value{};
    Read(item, value);
    list.push_back(std::move(value));
  });
}

template <class T>
void Write(Json& to, const std::vector<T>& list) {
  MakeArray(to);
  for (const T& value : list) Write(AddItem(to), value);
}

template <class Key, class Value>
void Read(const Json& from, OrderedMap<Key, Value>& map) {
  map.clear();
  ForEachMember(from, [&](const std::string& key, const Json& member) {
    if constexpr (std::is_same_v<Key, int>) {
      Read(member, map[static_cast<int>(ParseKey(key, INT32_MIN, INT32_MAX))]);
    } else if constexpr (std::is_same_v<Key, std::int64_t>) {
      Read(member, map[ParseKey(key, INT64_MIN, INT64_MAX)]);
    } else {
      Read(member, map[key]);
    }
  });
}

template <class Key, class Value>
void Write(Json& to, const OrderedMap<Key, Value>& map) {
  MakeObject(to);
  for (const auto& [key, value] : map) {
    if constexpr (std::is_integral_v<Key>) {
      Write(AddMember(to, std::to_string(key)), value);
    } else {
      Write(AddMember(to, key), value);
    }
  }
}

}  // namespace json

/// What a struct lists its members to.
class JsonMembers {
 public:
  static JsonMembers Reading(const Json& from) { return {&from, nullptr}; }
  static JsonMembers Writing(Json& to) { return {nullptr, &to}; }

  bool IsReading() const { return from_ != nullptr; }

  template <class T>
  JsonMembers& operator()(std::string_view name, T& value) {
    if (to_) {
      json::Write(json::AddMember(*to_, name), value);
    } else {
      json::WithMember(*from_, name, [&](const Json& member) {
        constexpr bool kOptional = requires { value.has_value(); };
        if (kOptional || !json::IsNull(member)) json::Read(member, value);
      });
    }
    return *this;
  }

 private:
  JsonMembers(const Json* from, Json* to) : from_(from), to_(to) {}

  const Json* from_;
  Json* to_;
};

template <json::Record T>
void json::Read(const Json& from, T& value) {
  ExpectObject(from);
  auto members = JsonMembers::Reading(from);
  value.Members(members);
}

template <json::Record T>
void json::Write(Json& to, const T& value) {
  MakeObject(to);
  auto members = JsonMembers::Writing(to);
  const_cast<T&>(value).Members(members);  // Writing only looks at the members.
}

/// The `T` that `text` describes. Throws `JsonError`.
template <class T>
T FromJsonText(std::string_view text) {
  T value{};
  json::Parse(text, [&](const Json& document) { json::Read(document, value); });
  return value;
}

template <class T>
std::string ToJsonText(const T& value, bool indented = false) {
  return json::Print([&](Json& document) { json::Write(document, value); }, indented);
}

}  // namespace engine
