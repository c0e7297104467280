/*
 * Notes the bundles of a release, downloads them and hands out their bytes. SaveAssetBundleInfo
 * has to come first, because the download walks the map that it fills; with an empty map the
 * download is done at once. Both announce their end as a game event, and Find sees a bundle only
 * after its body has arrived.
 */
#include "core/loading/asset_bundles.h"

#include "core/common.h"
#include "core/events/game_event_subject.h"
#include "core/game_log.h"
#include "engine/base/strings.h"
#include "engine/runtime.h"
#include "platform/device.h"

namespace palvoro {
namespace {

constexpr int kHttpOk = 200;
// 64 MiB, or 67,108,864 bytes, as the limit for each single bundle.
constexpr size_t kLargestBundle = 64 << 20;

std::string AddressOf(const AssetBundleInfo& info) {
  using platform::EncodeUrlPart;
  // Version and name come from the release list and are encoded as parts of the path; the build
  // target between them is a constant.
  return platform::JoinUrl(
      Device().settings.assetServerUrl,
      Join({EncodeUrlPart(info.version), QFCommon::ASSET_BUNDLE_BUILD_TARGET_NAME, EncodeUrlPart(info.name)},
           "/"));
}

void LogFailure(const QFAssetBundle& bundle, int status) {
  QFLogError(fmt::format("에셋 번들 다운로드를 실패 했습니다1 HttpStatusCode : {}", status));
  QFLogError(fmt::format("에셋 번들 다운로드를 실패 했습니다2 이름 : {}, URL: {}, Version: {}", bundle.name,
                         bundle.url, bundle.number));
}

}  // namespace

void AssetBundles::SaveAssetBundleInfo(const TotalAssetBundleInfo& release) {
  const auto note = [this](const std::vector<AssetBundleInfo>& list, E_AssetBundleType type) {
    for (const AssetBundleInfo& info : list)
      savedAssetBundle.FindOrAdd(info.name, {info.number, info.name, AddressOf(info), type});
  };
  note(release.atlas, E_AssetBundleType::Atlas);
  note(release.table, E_AssetBundleType::Table);
  note(release.sound, E_AssetBundleType::Sound);
  note(release.spine, E_AssetBundleType::Spine);
  note(release.texture, E_AssetBundleType::Texture);
  SendGameEvent(GameEventType::SaveAssetBundleInfo_Done);
}

Routine AssetBundles::DownloadAssetBundle() {
  // The share of all bundles: with two of four finished and the third half loaded, it is (2 + 0.5)
  // / 4 = 0.625.
  const auto report = [this](float done) {
    SendGameEvent(GameEventType::DownloadAssetBundle_Progress, done / savedAssetBundle.size());
  };
  float finished = 0;
  for (auto& [name, bundle] : savedAssetBundle) {
    const auto call = Device().http->Send({.url = bundle.url, .maxBytes = kLargestBundle});
    while (!call->Done()) {
      report(finished + call->progress);
      co_await NextFrame();
    }
    // Both tests are needed before the body is kept, since an error page can arrive complete and
    // still be no asset.
    if (call->Ok() && call->status == kHttpOk)
      bundle.assetBundle = call->body;
    else
      LogFailure(bundle, call->status);
    // A failed bundle counts as finished too, so the progress reaches 1 in the end.
    report(++finished);
  }
  SendGameEvent(GameEventType::DownloadAssetBundle_Done);
}

const std::string* AssetBundles::Find(const std::string& path, E_AssetBundleType type) const {
  const QFAssetBundle* bundle =
      savedAssetBundle.Find(ReplaceAll(ToLower(path + "." + EnumName(type)), "/", "@"));
  // A bundle that is noted but not downloaded gives null, just like an unknown one.
  return bundle && bundle->assetBundle ? &*bundle->assetBundle : nullptr;
}

}  // namespace palvoro
