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

std::filesystem::path CloudFile() {
  const std::string& configured = Device().settings.cloudFile;
  return configured.empty() ? Device().paths.data / "cloud.db" : std::filesystem::path(configured);
}

}  // namespace

Providers::Providers()
    : ads(std::make_unique<HouseAds>()),
      store(std::make_unique<PracticeStore>()),
      social(std::make_unique<LocalProfiles>(CloudFile())),
      cloud(std::make_unique<FileCloud>(CloudFile())) {}

Providers& Services() { return PerRun<Providers>(); }

void StartServiceRoutine(Routine routine) {
  if (GameServiceManager::Exists()) GameServiceManager::Instance().StartRoutine(std::move(routine));
}

}  // namespace palvoro
