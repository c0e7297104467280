// Small services used everywhere: the preferences by key, shuffling, and times and dates as text.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/time/date_time.h"
#include "engine/base/enum.h"
#include "engine/base/random.h"

namespace palvoro {

class Node;

NAMED_ENUM(E_PlayerPrefsKeys, CurrentUserID, TotalUserData, Language, BGM_Status, SE_Status, VOICE_Status,
           SharedData);

class QFUtil {
 public:
  // `versionStr` goes in front of TotalUserData's name, and of no other.
  static std::string GetPlayerPrefKey(E_PlayerPrefsKeys key, std::string_view versionStr = "");
  // Each tells whether the value has reached the disk.
  static bool SetPlayerPrefs(E_PlayerPrefsKeys key, const std::string& value,
                             std::string_view versionStr = "");
  static bool SetPlayerPrefs(E_PlayerPrefsKeys key, int value);
  static bool SetPlayerPrefs(E_PlayerPrefsKeys key, std::same_as<bool> auto value) {
    return SetPlayerPrefs(key, value ? 1 : 0);
  }
  // A missing key is stored with the default.
  static std::string GetPlayerPrefs_String(E_PlayerPrefsKeys key, const std::string& defaultValue,
                                           std::string_view versionStr = "");
  static int GetPlayerPrefs_Integer(E_PlayerPrefsKeys key, int defaultValue);
  static bool GetPlayerPrefs_Boolean(E_PlayerPrefsKeys key, bool defaultValue);
  static bool HasPlayerPrefs(std::string_view keyText);
  // TotalUserData goes in all its versions.
  static void DeletePlayerPrefs(E_PlayerPrefsKeys key);

  template <class List>
  static void Shuffle(List& list, Random& random = Rng()) {
    for (int count = static_cast<int>(list.size()); count > 1; --count)
      std::swap(list[random.Range(0, count)], list[count - 1]);
  }

  // Shuffles without drawing on the game's generator.
  template <class T>
  static std::vector<T>& ListShuffle(std::vector<T>& list) {
    Random random = ClockSeededRandom();
    Shuffle(list, random);
    return list;
  }

  // The first, the last, the second, the last but one, and so on.
  template <class T>
  static std::vector<T> ListCrossShuffle(const std::vector<T>& list) {
    std::vector<T> crossed;
    for (size_t i = 0; i < list.size(); ++i)
      crossed.push_back(list[i % 2 == 0 ? i / 2 : list.size() - 1 - i / 2]);
    return crossed;
  }

  // "01 : 02 : 05" with `justShowTime`, otherwise with units in the interface language. Whole days are
  // dropped.
  static std::string ToString_HMS(int seconds, bool justShowTime);
  // "March" or "MAR"; empty for a number that is no month.
  static std::string ChangeMonthNumtoString(int month, bool isAcronyms);
  // "260307" with `acronyms`, otherwise "20260307".
  static std::string ToString_YYMMDD(bool acronyms, const DateTime& time);

  static Node* GetMainCamera();
  static void CreateDirectory(const std::filesystem::path& path);

 private:
  static Random ClockSeededRandom();
};

}  // namespace palvoro
