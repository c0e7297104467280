// Players' pictures, downloaded once a day. Names and addresses come from other players, so neither is
// trusted.
#include "core/events/game_event_subject.h"
#include "core/time/time_utils.h"
#include "core/util/util.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/log.h"
#include "services/game_service_manager.h"

namespace palvoro {
namespace {

constexpr size_t kLargestPictureBytes = 1 << 20;
constexpr float kRetrySeconds = 2;

std::filesystem::path CacheFolder() { return Device().paths.data / "CashPicture"; }

}  // namespace

void GameServiceManager::UpdateTextureProfile(GameEventType callEventType, const std::string& url,
                                              const std::string& name) {
  const auto today = CacheFolder() / QFUtil::ToString_YYMMDD(false, TimeUtils::NOW());
  const auto file = today / (platform::EncodeUrlPart(name) + ".png");
  if (const auto bytes = platform::ReadFile(file);
      bytes && (GetProfileTexture(name) || CreateProfileTexture(name, *bytes))) {
    SendGameEvent(callEventType, name);
    return;
  }
  if (!platform::IsWebAddress(url) || !saveTexture.insert(name).second) return;

  std::error_code ignored;
  if (!std::filesystem::exists(today, ignored)) std::filesystem::remove_all(CacheFolder(), ignored);
  StartRoutine(DownLoadPicture(url, file, name, callEventType));
}

PictureRef GameServiceManager::GetProfileTexture(const std::string& name) const {
  const auto found = profileTexture.find(name);
  return found == profileTexture.end() ? nullptr : found->second;
}

bool GameServiceManager::CreateProfileTexture(const std::string& name, std::string_view bytes) {
  auto image = platform::DecodeImage(bytes);
  if (image) profileTexture[name] = Picture::FromImage(std::move(*image));
  return image.has_value();
}

Routine GameServiceManager::DownLoadPicture(std::string url, std::filesystem::path file, std::string name,
                                            GameEventType callEventType) {
  std::shared_ptr<const platform::HttpCall> call;
  for (;;) {
    call = Device().http->Send({.url = url, .maxBytes = kLargestPictureBytes});
    co_await Finished(call);
    if (call->status / 100 == 2) break;
    co_await Seconds(kRetrySeconds);
  }
  // Asking again would only fetch the same thing, so the name stays on the list.
  if (!call->Ok() || !CreateProfileTexture(name, call->body)) {
    LogWarning("A player's picture is too big, or is no picture.");
    co_return;
  }
  platform::WriteFile(file, call->body);
  saveTexture.erase(name);
  SendGameEvent(callEventType, name);
}

}  // namespace palvoro
