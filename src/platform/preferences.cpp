/*
 * Reads and changes typed values in a map and passes each changed key on to be stored. Setters
 * update the map first, so readers see a change even while a batch holds its key back or after
 * storing fails.
 */
#include "platform/preferences.h"

#include <utility>

namespace palvoro::platform {
namespace {

template <class T>
std::optional<T> Find(const auto& values, std::string_view key) {
  const auto entry = values.find(key);
  if (entry == values.end() || !std::holds_alternative<T>(entry->second)) return std::nullopt;
  return std::get<T>(entry->second);
}

}  // namespace

std::optional<int> Preferences::GetInt(std::string_view key) const { return Find<int>(values, key); }

std::optional<std::string> Preferences::GetString(std::string_view key) const {
  return Find<std::string>(values, key);
}

bool Preferences::SetInt(std::string_view key, int value) {
  values.insert_or_assign(std::string(key), value);
  return Changed(key);
}

bool Preferences::SetString(std::string_view key, std::string value) {
  values.insert_or_assign(std::string(key), std::move(value));
  return Changed(key);
}

bool Preferences::Remove(std::string_view key) {
  values.erase(std::string(key));
  return Changed(key);
}

bool Preferences::Changed(std::string_view key) {
  if (batchDepth == 0) return Store(key);
  held.emplace(key);
  return true;
}

bool Preferences::StoreAll(const Keys& keys) {
  bool stored = true;
  // Store comes first in the condition, so a failed key doesn't keep the later ones from being
  // tried.
  for (const std::string& key : keys) stored = Store(key) && stored;
  return stored;
}

bool Preferences::Batch::End() {
  // `ended` makes the destructor's call harmless after an explicit End; an inner batch lowers the
  // depth from 2 to 1 and stores nothing.
  if (std::exchange(ended, true) || --preferences->batchDepth > 0 || preferences->held.empty()) return true;
  return preferences->StoreAll(std::exchange(preferences->held, {}));
}

}  // namespace palvoro::platform
