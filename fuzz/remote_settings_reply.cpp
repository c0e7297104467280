// The remote settings' reply, and the numbers and versions that the game reads from it.
#include "core/tables/table_manager.h"
#include "services/game_service_manager.h"
#include "services/remote/version_check.h"
#include "support/fuzz_game.h"

using namespace palvoro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The table look-ups below need the tables, hence true.
  fuzz::StartGame(true);
  auto& version = GameServiceManager::version();
  // Stored in the game's own slot, not a local, because RemoteInt is handed only a field and a
  // fallback, here 8.
  version = DecodeVersionCheck(std::string(fuzz::Text(data, size)));
  if (version) {
    IsNewerVersion(version->Android_version_key, "1.0.2");
    GameServiceManager::RemoteInt(&VersionCheck::mission_time, 8);
    for (const E_AdsType key : EnumValues<E_AdsType>()) TableManager::GetAdsTableData(key);
    for (const E_Constraint key : EnumValues<E_Constraint>()) TableManager::GetAdsTableData(key);
  }
  // The slot outlives this call, so one input's reply must not reach the next.
  version.reset();
  return 0;
}
