/*
 * Reads and writes the device's preferences under enum keys, and turns times, months and dates
 * into text. Key names come from GetPlayerPrefKey, so saving, loading and deleting agree on them.
 * Reading a key that does not exist also stores the default under it.
 */
#include "core/util/util.h"

#include <array>

#include "core/tables/caption_table.h"
#include "engine/base/strings.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "platform/device.h"
#include "platform/log.h"

namespace palvoro {
namespace {

platform::Preferences& Store() { return *Device().preferences; }

// The values are saves and user ids, so only their length is logged.
void LogAccess(std::string_view access, std::string_view key, std::string_view value) {
  LogDebug(fmt::format("{} Key : {} \n Data : {} bytes", access, key, value.size()));
}

}  // namespace

std::string QFUtil::GetPlayerPrefKey(E_PlayerPrefsKeys key, std::string_view versionStr) {
  // Only TotalUserData takes the version prefix; for any other key versionStr is ignored.
  return std::string(key == E_PlayerPrefsKeys::TotalUserData ? versionStr : "") + EnumName(key);
}

bool QFUtil::SetPlayerPrefs(E_PlayerPrefsKeys key, const std::string& value, std::string_view versionStr) {
  const std::string keyText = GetPlayerPrefKey(key, versionStr);
  LogAccess("SaveData", keyText, value);
  return Store().SetString(keyText, value);
}

bool QFUtil::SetPlayerPrefs(E_PlayerPrefsKeys key, int value) {
  return Store().SetInt(GetPlayerPrefKey(key), value);
}

std::string QFUtil::GetPlayerPrefs_String(E_PlayerPrefsKeys key, const std::string& defaultValue,
                                          std::string_view versionStr) {
  const std::string keyText = GetPlayerPrefKey(key, versionStr);
  // A missing key is written with the default, so from then on HasPlayerPrefs finds it. The
  // value_or below covers a key that exists but yields no text.
  if (!Store().Has(keyText)) {
    SetPlayerPrefs(key, defaultValue, versionStr);
    return defaultValue;
  }
  std::string value = Store().GetString(keyText).value_or(defaultValue);
  LogAccess("LoadData", keyText, value);
  return value;
}

int QFUtil::GetPlayerPrefs_Integer(E_PlayerPrefsKeys key, int defaultValue) {
  const std::string keyText = GetPlayerPrefKey(key);
  if (!Store().Has(keyText)) SetPlayerPrefs(key, defaultValue);
  return Store().GetInt(keyText).value_or(defaultValue);
}

bool QFUtil::GetPlayerPrefs_Boolean(E_PlayerPrefsKeys key, bool defaultValue) {
  return GetPlayerPrefs_Integer(key, defaultValue ? 1 : 0) != 0;
}

bool QFUtil::HasPlayerPrefs(std::string_view keyText) { return Store().Has(keyText); }

void QFUtil::DeletePlayerPrefs(E_PlayerPrefsKeys key) {
  const std::string name = GetPlayerPrefKey(key);
  if (key == E_PlayerPrefsKeys::TotalUserData) {
    // Saves are removed under these three version prefixes only; one stored under another prefix
    // stays. The name without a prefix is handled at the end, as for every other key.
    for (const int version : {10, 9, 8}) {
      const std::string keyText = fmt::format("Version_{}_Data{}", version, name);
      if (!Store().Has(keyText)) continue;
      LogWarning("Version_" + name + "_Data 삭제..");
      Store().Remove(keyText);
    }
    LogWarning(name + " 삭제");
  }
  if (Store().Has(name)) Store().Remove(name);
}

std::string QFUtil::ToString_HMS(int seconds, bool justShowTime) {
  // Formats one part, either in clock style or through a caption that supplies the wording.
  const auto part = [&](int number, const char* clockFace, const char* captionId) {
    return justShowTime ? Format(clockFace, number) : Format(Caption(captionId), number);
  };
  seconds = std::max(seconds, 0);
  const int hours = seconds / 3600 % 24;
  const int minutes = seconds / 60 % 60;
  std::string text;
  if (hours > 0) text += part(hours, "{0:D2} :", "caption069") + " ";
  // Minutes also appear when they are zero but hours are shown: 3605 seconds give "01 : 00 : 05",
  // while 65 give "01 : 05" and 5 just "05".
  if (hours > 0 || minutes > 0) text += part(minutes, "{0:D2} :", "caption070") + " ";
  return text + part(seconds % 60, "{0:D2}", "caption071");
}

std::string QFUtil::ChangeMonthNumtoString(int month, bool isAcronyms) {
  constexpr std::array kNames = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
  constexpr std::array kShortNames = {"JAN",  "FEB", "MAR", "APR", "MAY", "JUNE",
                                      "JULY", "AUG", "SEP", "OCT", "NOV", "DEC"};
  // Checked before month - 1 is used as an index, so a number outside the year gives an empty
  // text.
  if (month < 1 || month > 12) return "";
  return (isAcronyms ? kShortNames : kNames)[month - 1];
}

std::string QFUtil::ToString_YYMMDD(bool acronyms, const DateTime& time) {
  // 7 March 2026 gives "20260307"; the short form drops the first two digits and gives "260307".
  return fmt::format("{:04}{:02}{:02}", time.Year(), time.Month(), time.Day()).substr(acronyms ? 2 : 0);
}

Node* QFUtil::GetMainCamera() { return &MainCamera(); }

void QFUtil::CreateDirectory(const std::filesystem::path& path) {
  std::error_code error;
  // The overload with an error code reports a failure instead of throwing, so the caller carries
  // on after the log entry. A directory that already exists is no error.
  std::filesystem::create_directories(path, error);
  if (error) LogError(fmt::format("Cannot create {}: {}", path.string(), error.message()));
}

// Calls at the same clock reading get the same seed.
Random QFUtil::ClockSeededRandom() { return Random(Device().clock->UtcNow().time_since_epoch().count()); }

}  // namespace palvoro
