#include "services/providers.h"

#include "engine/runtime.h"
#include "platform/device.h"
#include "services/game_service_manager.h"
#include "services/local/file_cloud.h"
#include "services/local/house_ads.h"
#include "services/local/local_profiles.h"
#include "services/local/practice_store.h"

namespace palvoro {
namespace {

// The sign-in and the cloud share one connection to the file, so that what it holds is looked at, and a
// refusal logged, in one place.
std::shared_ptr<platform::SharedStore> CloudFile() {
  const std::string& configured = Device().settings.cloudFile;
  return std::make_shared<platform::SharedStore>(configured.empty() ? Device().paths.data / "cloud.db"
                                                                    : std::filesystem::path(configured));
}

}  // namespace

Providers::Providers() : ads(std::make_unique<HouseAds>()), store(std::make_unique<PracticeStore>()) {
  const auto file = CloudFile();
  social = std::make_unique<LocalProfiles>(file);
  cloud = std::make_unique<FileCloud>(file);
}

Providers& Services() { return PerRun<Providers>(); }

void StartServiceRoutine(Routine routine) {
  if (GameServiceManager::Exists()) GameServiceManager::Instance().StartRoutine(std::move(routine));
}

}  // namespace palvoro
