// Players' pictures, downloaded once a day. Names and addresses come from other players, so neither is
// trusted, and nor is what the addresses answer: a few are fetched at once, each is decoded on the jobs'
// thread with bounded work, and only the small picture that the game keeps is written to the day's folder.
#include <openssl/evp.h>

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
// The day's files hold only what the game wrote, at that size; they are read at once, as the frame asks.
constexpr platform::ImageBounds kKeptBounds{.longestSide = kKeptSide, .mostPixels = kKeptSide * kKeptSide};
// More than a ranking shows at once; an older picture is read again from the day's file when it is needed.
constexpr size_t kMostKept = 100;
// Downloads under way at once: enough for the rows that come into view as a ranking scrolls, few enough
// that servers which never finish hold few connections.
constexpr size_t kMostInFlight = 4;
// How often a picture whose row is out of reach looks whether it has come near.
constexpr float kLaterSeconds = 0.25f;
// A small picture comes in a second or two; a server that holds back its last byte is given up on sooner.
constexpr double kPictureSeconds = 10;
// Some two hundred pictures at the kept size; the oldest files go first.
constexpr uintmax_t kMostFolderBytes = 10 << 20;
// Then the picture is given up on for the run. The wait doubles after each failure: 2, 4 and 8 seconds.
constexpr int kMostTries = 4;
constexpr float kFirstRetrySeconds = 2;

std::filesystem::path CacheFolder() { return Device().paths.data / "CashPicture"; }
std::filesystem::path TodaysFolder() {
  return CacheFolder() / QFUtil::ToString_YYMMDD(false, TimeUtils::NOW());
}

// A name of any length, and of any characters, gives a file name of the same length that is safe anywhere.
std::string PictureFileName(const std::string& name) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(name.data(), name.size(), digest, &size, EVP_sha256(), nullptr);
  std::string hex;
  for (unsigned int i = 0; i < size; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex + ".png";
}

// What the jobs' thread makes of a download: the picture at the size that is kept, and its file.
struct KeptPicture {
  platform::Image image;
  std::string file;
};

std::optional<KeptPicture> MakeKeptPicture(const std::string& bytes) {
  auto image = platform::DecodeImage(bytes, kPictureBounds);
  if (!image) return std::nullopt;
  KeptPicture kept{platform::ShrinkImage(std::move(*image), kKeptSide)};
  kept.file = platform::EncodePng(kept.image, platform::PngAlpha::Kept);
  return kept;
}

}  // namespace

void GameServiceManager::UpdateTextureProfile(GameEventType callEventType, const std::string& url,
                                              const std::string& name, Shown shown) {
  const auto file = ProfilePictureFile(name);
  const auto today = file.parent_path();
  if (const auto bytes = platform::ReadFile(file)) {
    std::optional<platform::Image> image;
    if (GetProfileTexture(name) || (image = platform::DecodeImage(*bytes, kKeptBounds))) {
      if (image) KeepProfileTexture(name, std::move(*image));
      SendGameEvent(callEventType, name);
      return;
    }
  }
  if (!platform::IsWebAddress(url) || noPicture.contains(name)) return;
  const auto [download, isNew] = saveTexture.try_emplace(name);
  download->second.shown.push_back(std::move(shown));
  if (!isNew) return;

  std::error_code ignored;
  if (!std::filesystem::exists(today, ignored)) std::filesystem::remove_all(CacheFolder(), ignored);
  StartRoutine(DownLoadPicture(url, file, name, callEventType));
}

std::filesystem::path GameServiceManager::ProfilePictureFile(const std::string& name) {
  return TodaysFolder() / PictureFileName(name);
}

PictureRef GameServiceManager::GetProfileTexture(const std::string& name) const {
  const auto found = std::ranges::find(profileTexture, name, &std::pair<std::string, PictureRef>::first);
  return found == profileTexture.end() ? nullptr : found->second;
}

void GameServiceManager::KeepProfileTexture(const std::string& name, platform::Image image) {
  std::erase_if(profileTexture, [&](const auto& kept) { return kept.first == name; });
  if (profileTexture.size() >= kMostKept) profileTexture.erase(profileTexture.begin());
  profileTexture.emplace_back(name, Picture::FromImage(std::move(image)));
}

GameServiceManager::Want GameServiceManager::WantOf(const PictureDownload& download) const {
  Want most = Want::Gone;
  for (const Shown& shown : download.shown) most = std::max(most, shown ? shown() : Want::Now);
  return most;
}

void GameServiceManager::TrimPictureFolder(const std::filesystem::path& today, size_t adding) {
  struct File {
    std::filesystem::file_time_type written;
    uintmax_t size;
    std::filesystem::path path;
  };
  std::vector<File> files;
  uintmax_t total = adding;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(today, error)) {
    if (!entry.is_regular_file(error)) continue;
    files.push_back({entry.last_write_time(error), entry.file_size(error), entry.path()});
    total += files.back().size;
  }
  std::ranges::sort(files, {}, &File::written);
  for (const File& file : files) {
    if (total <= kMostFolderBytes) break;
    if (std::filesystem::remove(file.path, error)) total -= file.size;
  }
}

Routine GameServiceManager::DownLoadPicture(std::string url, std::filesystem::path file, std::string name,
                                            GameEventType callEventType) {
  PictureDownload* const download = &saveTexture.at(name);  // stays in place until this routine erases it
  float wait = kFirstRetrySeconds;
  for (int tries = 1;;) {
    // Its turn comes once a row near the view shows it and fewer than the most are under way. A row out of
    // reach is looked at now and then rather than every frame, so that the window may rest meanwhile.
    for (Want want; (want = WantOf(*download)) != Want::Now || picturesInFlight >= kMostInFlight;) {
      if (want == Want::Gone) {
        saveTexture.erase(name);
        co_return;
      }
      const Wait pause = want == Want::Later ? Seconds(kLaterSeconds) : NextFrame();
      co_await pause;
    }
    ++picturesInFlight;
    download->call = Device().http->Send(
        {.url = url, .timeoutSeconds = kPictureSeconds, .maxBytes = kLargestPictureBytes});
    const auto settled = [this, download] {
      return download->call->Done() || WantOf(*download) != Want::Now;
    };
    co_await Until(settled);
    --picturesInFlight;
    const auto call = std::move(download->call);
    if (!call->Done()) {
      // Scrolled away: its connection is closed, and it waits for its row to come back, if it does.
      Device().http->Cancel(call);
      continue;
    }
    if (call->status / 100 == 2) {
      std::shared_ptr<const platform::JobCall<std::optional<KeptPicture>>> kept;
      if (call->Ok()) {
        kept = Device().jobs->Run<std::optional<KeptPicture>>(
            [bytes = call->body] { return MakeKeptPicture(bytes); });
        co_await Finished(kept);
      }
      saveTexture.erase(name);
      // Asking again would only fetch the same thing.
      if (!kept || !kept->result) {
        LogWarning("A player's picture is too big, or is no picture.");
        noPicture.insert(name);
        co_return;
      }
      KeepProfileTexture(name, kept->result->image);
      TrimPictureFolder(file.parent_path(), kept->result->file.size());
      platform::WriteFile(file, kept->result->file);
      SendGameEvent(callEventType, name);
      co_return;
    }
    // A refusal would only be repeated.
    if (call->status / 100 == 4 || tries == kMostTries) {
      LogWarning("A player's picture cannot be had: " + call->error);
      saveTexture.erase(name);
      noPicture.insert(name);
      co_return;
    }
    ++tries;
    co_await Seconds(wait);
    wait *= 2;
  }
}

}  // namespace palvoro
