/*
 * Ties the keys of the daily puzzles' scene, prefabs and popups to the functions that build them.
 * Nothing is built at this point; the registry receives the functions themselves, so this has to
 * run before a template is asked for by its key.
 */
#include "meta/daily/templates.h"

#include "meta/daily/calender.h"
#include "meta/daily/dormant/calendar_popup.h"
#include "meta/daily/dormant/daily_puzzle_lobby.h"
#include "meta/daily/dormant/star_progress_pref.h"
#include "meta/daily/month_panel.h"
#include "meta/daily/popup_daily_difficulty.h"
#include "meta/daily/star_pref.h"

namespace palvoro {

void RegisterDailyPuzzleTemplates(TemplateRegistry& registry) {
  registry.Add(E_ScenePrefab::QF_3003_0_Calender, BuildCalender);
  // The builders shown share one signature, so two swapped under keys of the same enum would still
  // compile and each key would bring up the wrong object.
  registry.Add(E_PrefabName::CallendarItems, BuildCallendarItems);
  registry.Add(E_PrefabName::CalenderTable, BuildCalenderTable);
  registry.Add(E_PrefabName::Calenderdays, BuildCalenderdays);
  registry.Add(E_PrefabName::StarPref, BuildStarPref);
  registry.Add(E_PopupPrefab::QF_4025_0_Popup_Dfficulty, BuildDailyDifficultyPopup);

  // Nothing opens these.
  registry.Add(E_ScenePrefab::QF_3002_0_DailyPuzzleLobby, BuildDailyPuzzleLobby);
  registry.Add(E_PrefabName::DailyPuzzleSlotPref, BuildDailyPuzzleSlotPref);
  registry.Add(E_PrefabName::DailyPuzzleRewardSlotPref, BuildDailyPuzzleRewardSlotPref);
  registry.Add(E_PrefabName::StarProgressPref, BuildStarProgressPref);
  registry.Add(E_PopupPrefab::QF_4017_0_Popup_Calender, BuildCalendarPopup);
}

}  // namespace palvoro
