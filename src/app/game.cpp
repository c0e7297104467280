#include "app/game.h"

#include "core/common.h"
#include "core/fitting/aspect.h"
#include "core/fitting/resolution.h"
#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/pool/object_pool.h"
#include "core/title/title.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "platform/log.h"

namespace palvoro {
namespace {

// Enough for most boards; a larger one makes the rest on the spot.
constexpr std::pair<const char*, int> kPools[] = {
    {QFCommon::GAMESLOTPREF_POOL, 48},
    {QFCommon::GAMETABLEGROUP_POOL, 10},
    {QFCommon::GAMESLOTPREF_SHADOW_POOL, 10},
};

// GameManager puts the screens under the camera once the scene is up.
void BuildMainScene(Node&) {
  auto& pool = UiRoot().AddChild("ObjectPool").Add<ObjectPool>();
  for (const auto& [name, count] : kPools) {
    if (const Builder* build = LoadManager::Instance().PrefabList.Find(name))
      pool.objectPool.push_back({name, *build, count});
    else
      ReportMissing("template", name);
  }
}

}  // namespace

void InstallGame() {
  EngineHooks().textLanguage = [] { return LanguageTag(InterfaceLanguage()); };
  RegisterScene(kTitleScene,
                [](Node& camera) { BuildTitleScene(camera).gameManagerTemplate = BuildGameManager; });
  RegisterScene(kMainScene, BuildMainScene);
  // Templates lay themselves out by the screen's size, so it is settled before the first is built.
  QFResolution::Resolution();
}

std::vector<std::string> FirstPictures() { return {kTitleBackdrop, kTitleLogo}; }

float PixelsPerUnitOn(Vec2 picture) {
  const auto height = UiHeightOf(AspectClassOf(static_cast<int>(picture.x), static_cast<int>(picture.y)));
  return height ? picture.y / *height : 0;
}

void StartGame() {
  InstallGame();
  LoadScene(kTitleScene);
}

}  // namespace palvoro
