#include "lobby/templates.h"

#include "core/game/game_manager.h"
#include "lobby/prologue/play_tuto_scene.h"
#include "lobby/ranking/popup_ranking.h"
#include "lobby/settings/language_popups.h"
#include "lobby/settings/popup_setting.h"

namespace palvoro {

void RegisterLobbyTemplates(TemplateRegistry& registry) {
  registry.Add(E_ScenePrefab::QF_1000_0_Title, BuildPrologue);

  registry.Add(E_PopupPrefab::QF_4009_0_Popup_Settings, BuildSettingsPopup);
  registry.Add(E_PopupPrefab::QF_4009_1_Popup_AboutUserData, BuildAboutUserDataPopup);
  registry.Add(E_PopupPrefab::QF_4009_2_Popup_Settings_Language, BuildLanguagePopup);
  registry.Add(E_PopupPrefab::QF_4029_0_Popup_PuzzleLanguage, BuildPuzzleLanguagePopup);
  registry.Add(E_PopupPrefab::QF_4024_0_Popup_Ranking, BuildRankingPopup);
  registry.Add(E_PopupPrefab::QF_4024_1_Popup_RankingTier, BuildRankingTierPopup);
  // TODO
  registry.Add(E_ScenePrefab::QF_3000_0_Lobby,
               [](Node& root) { Game().SetCurrentUI(E_CurrentUI::Lobby, &root, true); });
  registry.Add(E_ScenePrefab::QF_6000_0_CommonUI, [](Node&) {});
  registry.Add(E_ScenePrefab::QF_3001_3_StageList, [](Node&) {});
}

}  // namespace palvoro
