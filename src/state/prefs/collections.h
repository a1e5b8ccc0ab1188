#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/core/json.h"
#include "platform/engine_names.h"

namespace pellora {

/// A saved collection that is null until it is first written.
template <class Collection>
struct Nullable : std::optional<Collection> {
  using std::optional<Collection>::optional;

  /// For reading.
  const Collection& OrEmpty() const {
    static const Collection kEmpty;
    return *this ? **this : kEmpty;
  }

  /// For writing.
  Collection& Ensure() { return *this ? **this : this->emplace(); }
};

/// A small set that keeps the order in which its items were added. An array in JSON.
template <class T>
class OrderedSet {
 public:
  OrderedSet() = default;
  OrderedSet(std::initializer_list<T> items) {
    for (const T& item : items) insert(item);
  }

  bool contains(const T& wanted) const {
    for (const T& item : items_) {
      if (item == wanted) return true;
    }
    return false;
  }

  /// False when it was there already.
  bool insert(const T& item) {
    if (contains(item)) return false;
    items_.push_back(item);
    return true;
  }

  void erase(const T& item) { std::erase(items_, item); }
  void clear() { items_.clear(); }

  auto size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  bool operator==(const OrderedSet&) const = default;

  void ReadJson(const Json& from) {
    std::vector<T> listed;
    json::Read(from, listed);
    clear();
    for (const T& item : listed) insert(item);
  }
  void WriteJson(Json& to) const { json::Write(to, items_); }

 private:
  std::vector<T> items_;
};

}  // namespace pellora
