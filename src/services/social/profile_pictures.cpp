// Players' pictures, downloaded once a day. Names and addresses come from other players, so neither is
// trusted, and nor is what the addresses answer.
#include "core/events/game_event_subject.h"
#include "core/time/time_utils.h"
#include "core/util/util.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/log.h"
#include "services/game_service_manager.h"

namespace palvoro {
namespace {

// A real profile picture is a few kilobytes; a large photo, a few hundred.
constexpr size_t kLargestPictureBytes = 1 << 20;
// Beyond any photo that a player could have chosen, and at most 4 MB of pixels while it is decoded.
constexpr platform::ImageBounds kPictureBounds{.longestSide = 4096, .mostPixels = 1 << 20};
// A picture is drawn 66 units wide at most, which is 132 pixels on a window twice the logical size; the
// social network is asked for 128. Kept at that size, a picture takes 64 kB.
constexpr int kKeptSide = 128;
// More than a ranking shows at once; an older picture is read again from the day's file when it is needed.
constexpr size_t kMostKept = 100;
// Then the picture is given up on for the run. The wait doubles after each failure: 2, 4 and 8 seconds.
constexpr int kMostTries = 4;
constexpr float kFirstRetrySeconds = 2;

std::filesystem::path CacheFolder() { return Device().paths.data / "CashPicture"; }

}  // namespace

void GameServiceManager::UpdateTextureProfile(GameEventType callEventType, const std::string& url,
                                              const std::string& name, Shown shown) {
  const auto today = CacheFolder() / QFUtil::ToString_YYMMDD(false, TimeUtils::NOW());
  const auto file = today / (platform::EncodeUrlPart(name) + ".png");
  if (const auto bytes = platform::ReadFile(file);
      bytes && (GetProfileTexture(name) || CreateProfileTexture(name, *bytes))) {
    SendGameEvent(callEventType, name);
    return;
  }
  if (!platform::IsWebAddress(url) || noPicture.contains(name)) return;
  const auto [download, isNew] = saveTexture.try_emplace(name);
  download->second.push_back(std::move(shown));
  if (!isNew) return;

  std::error_code ignored;
  if (!std::filesystem::exists(today, ignored)) std::filesystem::remove_all(CacheFolder(), ignored);
  StartRoutine(DownLoadPicture(url, file, name, callEventType));
}

PictureRef GameServiceManager::GetProfileTexture(const std::string& name) const {
  const auto found = std::ranges::find(profileTexture, name, &std::pair<std::string, PictureRef>::first);
  return found == profileTexture.end() ? nullptr : found->second;
}

bool GameServiceManager::CreateProfileTexture(const std::string& name, std::string_view bytes) {
  auto image = platform::DecodeImage(bytes, kPictureBounds);
  if (!image) return false;
  std::erase_if(profileTexture, [&](const auto& kept) { return kept.first == name; });
  if (profileTexture.size() >= kMostKept) profileTexture.erase(profileTexture.begin());
  profileTexture.emplace_back(name, Picture::FromImage(platform::ShrinkImage(std::move(*image), kKeptSide)));
  return true;
}

bool GameServiceManager::IsShown(const std::string& name) const {
  const auto download = saveTexture.find(name);
  return download != saveTexture.end() &&
         std::ranges::any_of(download->second, [](const Shown& shown) { return !shown || shown(); });
}

Routine GameServiceManager::DownLoadPicture(std::string url, std::filesystem::path file, std::string name,
                                            GameEventType callEventType) {
  std::shared_ptr<const platform::HttpCall> call;
  float wait = kFirstRetrySeconds;
  for (int tries = 1;; ++tries) {
    call = Device().http->Send({.url = url, .maxBytes = kLargestPictureBytes});
    co_await Finished(call);
    if (call->status / 100 == 2) break;
    // A refusal would only be repeated.
    if (call->status / 100 == 4 || tries == kMostTries) {
      LogWarning("A player's picture cannot be had: " + call->error);
      saveTexture.erase(name);
      noPicture.insert(name);
      co_return;
    }
    co_await Seconds(wait);
    wait *= 2;
    if (!IsShown(name)) {
      saveTexture.erase(name);
      co_return;
    }
  }
  saveTexture.erase(name);
  // Asking again would only fetch the same thing.
  if (!call->Ok() || !CreateProfileTexture(name, call->body)) {
    LogWarning("A player's picture is too big, or is no picture.");
    noPicture.insert(name);
    co_return;
  }
  platform::WriteFile(file, call->body);
  SendGameEvent(callEventType, name);
}

}  // namespace palvoro
