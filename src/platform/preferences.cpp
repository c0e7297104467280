#include "platform/preferences.h"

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
  return Store(key);
}

bool Preferences::SetString(std::string_view key, std::string value) {
  values.insert_or_assign(std::string(key), std::move(value));
  return Store(key);
}

bool Preferences::Remove(std::string_view key) {
  values.erase(std::string(key));
  return Store(key);
}

}  // namespace palvoro::platform
