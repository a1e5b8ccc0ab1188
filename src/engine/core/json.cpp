/*
 * Wraps the JSON library behind callbacks and typed `Read` and `Write` overloads, and reports bad
 * input as `JsonError`. `Parse` checks the nesting, parses, and lends the document to a callback
 * that walks it with `ForEachItem`, `ForEachMember` and `WithMember`. Each of these adds its step
 * to an error that passes through, so the message tells where the fault lies. `Print` lends an
 * empty document to be filled and returns its text.
 */
#include "engine/core/json.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine::json {
namespace {

constexpr int kDeepestNesting = 64;

/// Looked at before parsing, since copying and printing a document recurse as deep as it nests.
bool IsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  // Stops at the first bracket beyond the limit, so the rest of a hostile text is not scanned.
  for (std::size_t i = 0; i < text.size() && depth <= kDeepestNesting; ++i) {
    const char letter = text[i];
    if (letter == '"') {
      inString = !inString;
    } else if (inString) {
      // Skips the escaped character, so that \" does not end the string and brackets inside it
      // stay uncounted.
      if (letter == '\\') ++i;
    } else if (letter == '[' || letter == '{') {
      ++depth;
    } else if (letter == ']' || letter == '}') {
      --depth;
    }
  }
  return depth > kDeepestNesting;
}

void Expect(bool holds, std::string_view wanted, const Json& found) {
  if (!holds) throw JsonError(fmt::format("expected {}, found {}", wanted, found.type_name()));
}

template <class Step, class Use>
void Within(const Step& step, const Use& use) {
  try {
    use();
  } catch (const JsonError& error) {
    throw JsonError(fmt::format("{}: {}", step, error.what()));
  }
}

[[noreturn]] void ThrowOutOfRange() { throw JsonError("the number is out of range"); }

}  // namespace

void Parse(std::string_view text, const std::function<void(const Json&)>& use) {
  if (IsTooDeep(text)) throw JsonError("the document is nested too deeply");
  Json document;
  try {
    document = Json::parse(text);
  } catch (const Json::parse_error& error) {
    // The library's own message quotes the text, which may hold a secret.
    throw JsonError(fmt::format("not JSON (at byte {})", error.byte));
  } catch (const Json::out_of_range&) {
    // Reached by a number too large for a double, such as 1e999.
    ThrowOutOfRange();
  }
  // The document dies when this returns, so `use` must copy what it wants to keep.
  use(document);
}

std::string Print(const std::function<void(Json&)>& fill, bool indented) {
  Json document;
  fill(document);
  // Bytes that are not UTF-8 become the replacement character, where the default would throw.
  return document.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

bool IsNull(const Json& value) { return value.is_null(); }

bool IsNumber(const Json& value) { return value.is_number(); }

void ExpectObject(const Json& value) { Expect(value.is_object(), "an object", value); }

void ForEachItem(const Json& array, const std::function<void(const Json&)>& use) {
  Expect(array.is_array(), "an array", array);
  for (std::size_t i = 0; i < array.size(); ++i) Within(i, [&] { use(array[i]); });
}

void ForEachMember(const Json& object,
                   const std::function<void(const std::string&, const Json&)>& use) {
  ExpectObject(object);
  for (const auto& member : object.get_ref<const Json::object_t&>()) {
    Within(member.first, [&] { use(member.first, member.second); });
  }
}

void WithMember(const Json& object, std::string_view name,
                const std::function<void(const Json&)>& use) {
  ExpectObject(object);
  for (const auto& member : object.get_ref<const Json::object_t&>()) {
    // Stops at the match; when no member has the name, `use` is not called and nothing is thrown.
    if (member.first == name) return Within(name, [&] { use(member.second); });
  }
}

void MakeArray(Json& value) { value = Json::array(); }

void MakeObject(Json& value) { value = Json::object(); }

// The new item is null until written. Adding another may move the items, so finish with this
// reference first.
Json& AddItem(Json& array) { return array.emplace_back(); }

// Makes a null member when there is none by that name, and otherwise returns the existing one.
Json& AddMember(Json& object, std::string_view name) { return object[std::string(name)]; }

std::int64_t ParseKey(const std::string& key, std::int64_t least, std::int64_t most) {
  std::int64_t number = 0;
  const char* const end = key.data() + key.size();
  const auto [stop, failure] = std::from_chars(key.data(), end, number);
  // The whole key must be used up: "12x" stops early and an empty key fails, as does one too long
  // for 64 bits.
  if (failure != std::errc() || stop != end) throw JsonError("the key is not a whole number");
  if (number < least || number > most) ThrowOutOfRange();
  return number;
}

void Read(const Json& from, bool& value) {
  Expect(from.is_boolean(), "true or false", from);
  value = from.get<bool>();
}

void Read(const Json& from, int& value) {
  std::int64_t wide = 0;
  Read(from, wide);
  // Checked while still wide, since the cast below would silently change the number.
  if (wide < INT32_MIN || wide > INT32_MAX) ThrowOutOfRange();
  value = static_cast<int>(wide);
}

void Read(const Json& from, std::int64_t& value) {
  Expect(from.is_number(), "a whole number", from);
  if (from.is_number_float()) {
    const double real = from.get<double>();
    // Comes before the conversion, which is undefined for a double beyond the 64-bit range. Within
    // it, 3.0 is accepted as 3 and 3.5 is refused.
    if (std::abs(real) >= 0x1p63) ThrowOutOfRange();
    if (real != std::floor(real)) throw JsonError("expected a whole number, found a fraction");
  } else if (from.is_number_unsigned() && from.get<std::uint64_t>() > INT64_MAX) {
    ThrowOutOfRange();
  }
  value = from.get<std::int64_t>();
}

void Read(const Json& from, float& value) {
  double wide = 0;
  Read(from, wide);
  // A double such as 1e39 is finite but does not fit a float.
  if (std::abs(wide) > std::numeric_limits<float>::max()) ThrowOutOfRange();
  value = static_cast<float>(wide);
}

void Read(const Json& from, double& value) {
  Expect(from.is_number(), "a number", from);
  value = from.get<double>();
}

void Read(const Json& from, std::string& value) {
  Expect(from.is_string(), "a string", from);
  value = from.get<std::string>();
}

void Write(Json& to, bool value) { to = value; }

void Write(Json& to, int value) { to = value; }

void Write(Json& to, std::int64_t value) { to = value; }

void Write(Json& to, float value) {
  // By way of its shortest text, so that 0.1f is written as 0.1.
  const std::string text = fmt::format("{}", value);
  // Widening 0.1f directly would give 0.10000000149011612; parsing the text "0.1" gives the double
  // that prints as 0.1.
  double wide = 0;
  std::from_chars(text.data(), text.data() + text.size(), wide);
  to = wide;
}

void Write(Json& to, double value) { to = value; }

void Write(Json& to, const std::string& value) { to = value; }

}  // namespace engine::json
