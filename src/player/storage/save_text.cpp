/*
 * Turns records into storable text and back, and finds the newest save on the device. Reading goes
 * from the stored text through DecodeSaveText to Parse, which reports both the record and whether
 * all of it could be read. When a text on the device was not intact, KeepBackup copies it before
 * the caller gets the result, so that a later write cannot lose it. The container has a key for
 * each data version, the shared record just one.
 */
#include "player/storage/save_text.h"

#include "core/codec/crypto_tool.h"
#include "core/codec/zip_tool.h"
#include "core/common.h"
#include "core/data/njson.h"
#include "core/util/util.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/log.h"

namespace palvoro {
namespace {

constexpr int kOldestVersion = 8;

template <class T>
Parsed<T> Parse(const std::string& json) {
  bool flawed = false;
  Parsed<T> parsed{NJson::Decode<T>(json, &flawed)};
  // A record can be present and still not be intact, when the decoder had to skip something; the
  // device readers then return what was read.
  parsed.intact = parsed.record && !flawed;
  return parsed;
}

// What a key holds, even when that is a number where a text belongs.
std::string StoredText(E_PlayerPrefsKeys key, const std::string& prefix = "") {
  if (const auto number = Device().preferences->GetInt(QFUtil::GetPlayerPrefKey(key, prefix)))
    return std::to_string(*number);
  return QFUtil::GetPlayerPrefs_String(key, "", prefix);
}

StoredContainer ReadVersion(int version) {
  const std::string prefix = version == 0 ? "" : VersionPrefix(version);
  const std::string text = StoredText(E_PlayerPrefsKeys::TotalUserData, prefix);
  std::string json = version == 0 ? text : DecodeSaveText(text);
  auto [container, intact] = ParseContainer(json);
  // The text is backed up as it was stored, not as decoded JSON, which is empty for a text that
  // cannot be decoded.
  if (!intact) KeepBackup(QFUtil::GetPlayerPrefKey(E_PlayerPrefsKeys::TotalUserData, prefix), text);
  return {version, std::move(json), std::move(container)};
}

}  // namespace

std::string EncodeSaveText(const std::string& json) {
  std::string text = CryptoTool::AESEncrypt(ZipTool::Zip(json));
  return text.empty() ? json : text;
}

std::string DecodeSaveText(const std::string& text) { return ZipTool::Unzip(CryptoTool::AESDecrypt(text)); }

std::string ToJson(const TotalUserData& container) { return NJson::Encode(container); }
std::string ToJson(const SharedData& shared) { return NJson::Encode(shared); }

Parsed<TotalUserData> ParseContainer(const std::string& json) { return Parse<TotalUserData>(json); }

Parsed<SharedData> ParseSharedData(const std::string& json) {
  auto parsed = Parse<SharedData>(json);
  if (!parsed.record) return parsed;
  E_PuzzleLanguage& language = parsed.record->selectedLanguage;
  // A language outside the enum becomes None, as if none had been chosen yet, and makes the record
  // count as damaged, so that its original text is backed up.
  if (language < E_PuzzleLanguage::None || language >= E_PuzzleLanguage::Last) {
    language = E_PuzzleLanguage::None;
    parsed.intact = false;
  }
  return parsed;
}

std::string BackupKey(const std::string& key, int number) { return fmt::format("{}_Backup_{}", key, number); }

void KeepBackup(const std::string& key, const std::string& text) {
  if (text.empty()) return;
  platform::Preferences& store = *Device().preferences;
  int number = 1;
  // The same damaged text may be read at each start; comparing it with earlier backups keeps it
  // from filling a new key every time.
  for (; store.Has(BackupKey(key, number)); ++number)
    if (store.GetString(BackupKey(key, number)) == text) return;
  store.SetString(BackupKey(key, number), text);
  LogWarning(fmt::format("The save {} is damaged; it has been kept as {}", key, BackupKey(key, number)));
}

std::string VersionPrefix(int version) { return fmt::format("Version_{}_Data", version); }

StoredContainer ReadStoredContainer() {
  // Goes on to an older version only when no JSON was obtained. JSON that cannot be parsed into a
  // container still ends the search, with json set and container empty.
  for (int version = QFCommon::USER_DATA_VERSION; version >= kOldestVersion; --version)
    if (StoredContainer stored = ReadVersion(version); !stored.json.empty()) return stored;
  StoredContainer unversioned = ReadVersion(0);
  if (!unversioned.json.empty()) LogWarning("버전 관리 전 데이터 로드 시도");
  return unversioned;
}

bool WriteStoredContainer(const std::string& text) {
  return QFUtil::SetPlayerPrefs(E_PlayerPrefsKeys::TotalUserData, text, QFCommon::USER_DATA_VERSION_STR);
}

std::optional<SharedData> ReadStoredSharedData() {
  const std::string text = StoredText(E_PlayerPrefsKeys::SharedData);
  auto [shared, intact] = ParseSharedData(DecodeSaveText(text));
  if (!intact) KeepBackup(QFUtil::GetPlayerPrefKey(E_PlayerPrefsKeys::SharedData), text);
  return shared;
}

}  // namespace palvoro
