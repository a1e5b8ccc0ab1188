#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

/// A small map that keeps its entries in the order in which they were added.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) : entries_(entries) {}

  /// The value under `key`, or null.
  const Value* Find(const Key& key) const {
    for (const Entry& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  bool contains(const Key& key) const { return Find(key) != nullptr; }

  /// The value under `key`, added at the end first if there is none.
  Value& operator[](const Key& key) {
    if (Value* found = Find(key)) return *found;
    return entries_.emplace_back(key, Value{}).second;
  }

  void erase(const Key& key) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; });
  }
  void clear() { entries_.clear(); }

  auto size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
