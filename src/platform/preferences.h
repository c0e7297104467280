// The key-value store that the player's progress and switches are kept in.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace palvoro::platform {

// On its own it keeps its values in memory; a back end also writes them somewhere.
class Preferences {
 public:
  using Value = std::variant<int, std::string>;

  virtual ~Preferences() = default;

  bool Has(std::string_view key) const { return values.contains(key); }
  // Nothing when the key is missing or holds the other type.
  std::optional<int> GetInt(std::string_view key) const;
  std::optional<std::string> GetString(std::string_view key) const;

  // Once one of these has returned true the change survives a kill. After false (a full disk) the change
  // holds for this run, and is written along with the next one that succeeds.
  bool SetInt(std::string_view key, int value);
  bool SetString(std::string_view key, std::string value);
  bool Remove(std::string_view key);

 protected:
  // Makes the store agree with `values` on this key.
  virtual bool Store(std::string_view /*key*/) { return true; }

  std::map<std::string, Value, std::less<>> values;
};

}  // namespace palvoro::platform
