#include "play/templates.h"

#include "play/effects/gold_pref.h"
#include "play/screen/game_scene.h"

namespace palvoro {

void RegisterPlayTemplates(TemplateRegistry& registry) {
  registry.Add(E_ScenePrefab::QF_3001_0_MainGame, BuildGameScene);
  registry.Add(E_PopupPrefab::QF_4027_0_Popup_Fail, BuildFailPopup);
  registry.Add(E_PrefabName::GoldPref, BuildGoldPref);
}

}  // namespace palvoro
