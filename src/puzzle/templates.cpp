/*
 * Ties each key of the puzzle's pieces to the function that builds it; nothing is built here.
 */
#include "puzzle/templates.h"

#include "puzzle/answers/answer_slot_grid.h"
#include "puzzle/answers/bonus_word_slot.h"
#include "puzzle/board/game_table_group.h"
#include "puzzle/board/stone_shadow.h"
#include "puzzle/effects/letter_flight.h"
#include "puzzle/effects/magnifier_pref.h"
#include "puzzle/effects/reward_effects.h"
#include "puzzle/wheel/btn_table.h"
#include "puzzle/wheel/word_button.h"

namespace palvoro {

void RegisterPuzzleTemplates(TemplateRegistry& registry) {
  registry.Add(E_PrefabName::GameSlotPref, BuildGameSlotPref);
  registry.Add(E_PrefabName::GameTableGroup, BuildGameTableGroup);
  registry.Add(E_PrefabName::StoneShadow, BuildStoneShadow);

  registry.Add(E_PrefabName::AnswerSlotGroup, BuildAnswerSlotGroup);
  registry.Add(E_PrefabName::AnswerSlotGrid, BuildAnswerSlotGrid);
  registry.Add(E_PrefabName::AnswerSlotPref, BuildAnswerSlotPref);
  registry.Add(E_PrefabName::BonusWordSlotPref, BuildBonusWordSlotPref);

  registry.Add(E_PrefabName::WordTweenPref, BuildWordTweenPref);
  registry.Add(E_PrefabName::BonusWordTweenPref, BuildBonusWordTweenPref);
  registry.Add(E_PrefabName::BonusMagnifierPref, BuildBonusMagnifierPref);
  registry.Add(E_PrefabName::UFOPref, BuildUfoPref);
  registry.Add(E_PrefabName::ButterFlyPref, BuildButterFlyPref);

  // The wheel is keyed as a scene prefab, but its two parts are plain prefabs that QFBtnTable
  // loads itself: a button under every anchor in Init, and a line for each request to CreateLine.
  registry.Add(E_ScenePrefab::QF_3001_1_BtnTable, BuildBtnTable);
  // The key and the builder must agree with the type that the loader asks for: WordBtnPref has to
  // carry a WordButton and LineRender a Polyline, both on the root.
  registry.Add(E_PrefabName::WordBtnPref, BuildWordBtnPref);
  registry.Add(E_PrefabName::LineRender, BuildLineRender);
}

}  // namespace palvoro
