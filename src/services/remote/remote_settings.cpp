// Fetches the remote settings once a run. The last reply is kept, to serve until the next one arrives.
#include "core/data/njson.h"
#include "core/events/game_event_subject.h"
#include "core/game/game_manager.h"
#include "core/game_log.h"
#include "engine/base/strings.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/log.h"
#include "services/game_service_manager.h"

namespace palvoro {
namespace {

constexpr char kCacheKey[] = "VersionCheck";
constexpr float kRetrySeconds = 2;
// The record is forty short fields, under 2 kB written out.
constexpr size_t kLargestReply = 64 << 10;

// Without an address the call is answered on the spot with the configured text, or with an empty
// record, so GetServerData handles both cases in the same way.
std::shared_ptr<const platform::HttpCall> Request() {
  const platform::Settings& settings = Device().settings;
  if (settings.remoteSettingsUrl.empty())
    return Device().http->Answer(settings.remoteSettings.empty() ? "{}" : settings.remoteSettings);
  return Device().http->Send(
      {.url = platform::JoinUrl(settings.remoteSettingsUrl, "/chksvc"), .maxBytes = kLargestReply});
}

}  // namespace

// A reply that breaks off is refused whole, since the defaults of what it lacks would override the tables.
std::optional<VersionCheck> DecodeVersionCheck(const std::string& text) {
  bool malformed = false;
  // Parsed just to learn whether the text is whole; the result is dropped, and Decode reads the
  // text again.
  ParseJson(text, malformed);
  return malformed ? std::nullopt : NJson::Decode<VersionCheck>(text);
}

// "1.10.0" is newer than "1.9.3", as 10 > 9 is compared as numbers. "1.2.1" is not newer than
// "1.2", since the third part has no counterpart, and a part that is no number ends the comparison
// with false.
bool IsNewerVersion(std::string_view published, std::string_view running) {
  const auto theirs = Split(published, '.'), ours = Split(running, '.');
  for (size_t i = 0; i < std::min(theirs.size(), ours.size()); ++i) {
    const auto their = ParseInt(theirs[i]), our = ParseInt(ours[i]);
    if (!their || !our) break;
    if (*their != *our) return *their > *our;
  }
  return false;
}

// The fallback serves both when no record has arrived and when the field's text is not a number.
int GameServiceManager::RemoteInt(std::string VersionCheck::*field, int fallback) {
  return version() ? ParseInt(*version().*field).value_or(fallback) : fallback;
}

bool GameServiceManager::BuildVersionCheck() {
  return version() && IsNewerVersion(version()->Android_version_key, Game().Version);
}

void GameServiceManager::StartFetchRemoteConfig() {
  // Later calls in the same run return here, so there is a single fetching routine.
  if (std::exchange(FirstCall, true)) return;
  const std::string cached = Device().preferences->GetString(kCacheKey).value_or("");
  // Tested before decoding, so that an oversized text is not parsed at all; removing it keeps the
  // error from coming back at the next start.
  if (cached.size() > kLargestReply) {
    QFLogError("The remote settings kept from the last run are too long to be real, and are dropped.");
    Device().preferences->Remove(kCacheKey);
  } else if (auto record = DecodeVersionCheck(cached))
    version() = std::move(record);
  else if (!cached.empty())
    QFLogError("The remote settings kept from the last run are damaged.");
  StartRoutine(GetServerData());
}

// Tries until a reply can be read, with a pause of 2 seconds after each failure. An unreadable
// reply counts as a failure just like a broken connection, and the record in use stays in force
// meanwhile.
Routine GameServiceManager::GetServerData() {
  for (bool firstTry = true;; firstTry = false) {
    const auto call = Request();
    co_await Finished(call);
    if (auto record = call->Ok() ? DecodeVersionCheck(call->body) : std::nullopt) {
      // The record is replaced before the event goes out, so that listeners already find the new
      // values. The cache takes the raw reply, which the next run decodes by the same rules.
      version() = std::move(record);
      Device().preferences->SetString(kCacheKey, call->body);
      SendGameEvent(GameEventType::UpdateAppUpgradeNotifi);
      co_return;
    }
    (firstTry ? LogWarning : LogDebug)("No remote settings yet: " +
                                       (call->Ok() ? "the reply cannot be read" : call->error));
    co_await Seconds(kRetrySeconds);
  }
}

}  // namespace palvoro
