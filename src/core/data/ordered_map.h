// A map that is walked in the order its keys were added. References to its values stay valid until their own
// entry is erased.
#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <map>
#include <utility>

namespace palvoro {

template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) : entries(entries) { Reindex(); }
  OrderedMap(const OrderedMap& other) : entries(other.entries) { Reindex(); }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  // The key's value, or null.
  template <class K>
  Value* Find(const K& key) {
    auto found = index.find(key);
    return found == index.end() ? nullptr : &found->second->second;
  }
  template <class K>
  const Value* Find(const K& key) const {
    auto found = index.find(key);
    return found == index.end() ? nullptr : &found->second->second;
  }

  // A copy of the key's value, or the fallback.
  template <class K>
  Value ValueOr(const K& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }

  // The key's value; a missing key is first added with `initial`.
  Value& FindOrAdd(const Key& key, Value initial = {}) {
    if (Value* value = Find(key)) return *value;
    index[key] = entries.emplace(entries.end(), key, std::move(initial));
    return entries.back().second;
  }
  Value& operator[](const Key& key) { return FindOrAdd(key); }

  template <class K>
  bool contains(const K& key) const {
    return index.contains(key);
  }

  void erase(const Key& key) {
    auto found = index.find(key);
    if (found == index.end()) return;
    entries.erase(found->second);
    index.erase(found);
  }

  // Erases the entries whose key satisfies the condition.
  template <class Condition>
  void EraseKeysIf(Condition condition) {
    std::erase_if(index, [&](const auto& entry) { return condition(entry.first); });
    entries.remove_if([&](const value_type& entry) { return !index.contains(entry.first); });
  }

  void clear() {
    index.clear();
    entries.clear();
  }

  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  iterator begin() { return entries.begin(); }
  iterator end() { return entries.end(); }
  const_iterator begin() const { return entries.begin(); }
  const_iterator end() const { return entries.end(); }

 private:
  void Reindex() {
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) index[entry->first] = entry;
  }

  std::list<value_type> entries;
  std::map<Key, iterator, std::less<>> index;
};

}  // namespace palvoro
