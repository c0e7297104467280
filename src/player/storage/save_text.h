// The form in which records are stored: JSON, compressed, then encrypted. Readers also accept plain JSON.
// A text that cannot be read in full is copied to a backup key before anything can overwrite it.
#pragma once

#include <optional>
#include <string>

#include "player/records/shared_data.h"

namespace palvoro {

// Falls back on the JSON itself if it cannot be encoded.
std::string EncodeSaveText(const std::string& json);
// Empty when the text is damaged.
std::string DecodeSaveText(const std::string& text);

std::string ToJson(const TotalUserData& container);
std::string ToJson(const SharedData& shared);

// What could be read of a text.
template <class T>
struct Parsed {
  std::optional<T> record;
  bool intact = false;  // there is a record, and nothing had to be skipped
};
Parsed<TotalUserData> ParseContainer(const std::string& json);
Parsed<SharedData> ParseSharedData(const std::string& json);

// "<key>_Backup_<number>", from 1.
std::string BackupKey(const std::string& key, int number);
// Copies the text to the key's first free backup, unless one of its backups holds it already.
void KeepBackup(const std::string& key, const std::string& text);

// "Version_10_Data": the prefix of that version's key, and its name in the cloud.
std::string VersionPrefix(int version);

// The newest container on the device that can be decoded.
struct StoredContainer {
  int version = 0;   // 0 for the key from before there were versions
  std::string json;  // empty when nothing is stored
  std::optional<TotalUserData> container;
};
StoredContainer ReadStoredContainer();
// Tells whether the text has reached the disk.
bool WriteStoredContainer(const std::string& text);

std::optional<SharedData> ReadStoredSharedData();

}  // namespace palvoro
