/*
 * Ties the ids of the lobby's screens, popups and list items to the functions that build their
 * node trees. Loading code names the id alone, as the stage map does for its buttons, and so needs
 * no knowledge of the builder. A new template needs its builder declared in an included header and
 * a line here.
 */
#include "lobby/templates.h"

#include "lobby/lobby/lobby.h"
#include "lobby/planet_list/popup_alien_list.h"
#include "lobby/prologue/play_tuto_scene.h"
#include "lobby/ranking/popup_ranking.h"
#include "lobby/settings/language_popups.h"
#include "lobby/settings/popup_setting.h"
#include "lobby/stage_map/stage_list.h"
#include "lobby/stage_map/stage_numb.h"
#include "lobby/stage_map/stage_numb_slot_pref.h"
#include "lobby/top_bar/common_ui.h"
#include "lobby/tutorial/tutorial.h"
#include "lobby/tutorial/tutorial_popups.h"

namespace palvoro {

// Hands over the functions themselves and builds nothing yet; a builder works on the root it is
// given, so it can serve for many copies.
void RegisterLobbyTemplates(TemplateRegistry& registry) {
  registry.Add(E_ScenePrefab::QF_1000_0_Title, BuildPrologue);
  registry.Add(E_ScenePrefab::QF_7000_0_Tutorial, BuildTutorialOverlay);
  registry.Add(E_PopupPrefab::QF_4022_0_Popup_ItemTuto, BuildItemTutorialPopup);
  registry.Add(E_PopupPrefab::QF_4022_1_Popup_PetTuto, BuildPetTutorialPopup);
  registry.Add(E_PopupPrefab::QF_4022_2_Popup_SkinTuto, BuildSkinTutorialPopup);

  registry.Add(E_ScenePrefab::QF_6000_0_CommonUI, BuildTopBar);
  registry.Add(E_ScenePrefab::QF_3000_0_Lobby, BuildLobby);
  registry.Add(E_ScenePrefab::QF_3001_3_StageList, BuildStageMap);
  registry.Add(E_ScenePrefab::QF_3001_4_StageNumb, BuildGroupScreen);
  registry.Add(E_PrefabName::StageSlotPref, BuildGroupSlot);
  registry.Add(E_PrefabName::StageNumbSlotPref, BuildStageButton);
  // Needs no builder of its own, as its root carries nothing but a marker component.
  registry.Add(E_PrefabName::StageGridPref, [](Node& root) { root.Add<QFStageGridPref>(); });
  // The popup behind this id is the key to the signs, not a walkthrough.
  registry.Add(E_PopupPrefab::QF_4026_0_Popup_StageTuto, BuildStageMapKey);
  registry.Add(E_PopupPrefab::QF_4007_0_Popup_AlienList, BuildPlanetList);

  registry.Add(E_PopupPrefab::QF_4009_0_Popup_Settings, BuildSettingsPopup);
  registry.Add(E_PopupPrefab::QF_4009_1_Popup_AboutUserData, BuildAboutUserDataPopup);
  registry.Add(E_PopupPrefab::QF_4009_2_Popup_Settings_Language, BuildLanguagePopup);
  registry.Add(E_PopupPrefab::QF_4029_0_Popup_PuzzleLanguage, BuildPuzzleLanguagePopup);
  registry.Add(E_PopupPrefab::QF_4024_0_Popup_Ranking, BuildRankingPopup);
  registry.Add(E_PopupPrefab::QF_4024_1_Popup_RankingTier, BuildRankingTierPopup);
}

}  // namespace palvoro
