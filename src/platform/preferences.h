// The key-value store that the player's progress and switches are kept in.
#pragma once

#include <map>
#include <optional>
#include <set>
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

  // Holds the changes back while it lives, and then stores them in one go: a kill leaves all of them or none.
  // Meanwhile the setters return true, for a change that is only held; End tells whether they were stored.
  // Batches may nest, and the outermost one stores.
  class Batch {
   public:
    explicit Batch(Preferences& preferences) : preferences(&preferences) { ++preferences.batchDepth; }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch() { End(); }
    bool End();

   private:
    Preferences* preferences;
    bool ended = false;
  };

 protected:
  using Keys = std::set<std::string, std::less<>>;

  // Makes the store agree with `values` on this key.
  virtual bool Store(std::string_view /*key*/) { return true; }
  // The same for several keys, all or none.
  virtual bool StoreAll(const Keys& keys);

  std::map<std::string, Value, std::less<>> values;

 private:
  bool Changed(std::string_view key);

  int batchDepth = 0;
  Keys held;
};

}  // namespace palvoro::platform
