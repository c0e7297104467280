/*
 * Each event may start one tip: a weighted draw picks it, the bubble is hung on one of two nodes,
 * and its clip is triggered. The clip's events then call back, first to show the arrow that
 * belongs to prevTooltip, later to close the tip. canShow is false in between, so further events
 * are ignored until CloseTip.
 */
#include "lobby/tips/tooltip_maker.h"

#include "core/effects/animation_event.h"
#include "core/tables/caption_table.h"
#include "core/tables/guidance_tables.h"
#include "core/tables/skin_table.h"
#include "engine/anim/animator.h"
#include "engine/base/random.h"
#include "engine/ui/label.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "player/user_data_manager.h"

namespace palvoro {
namespace {

constexpr int kNoArrow = 0;

}  // namespace

// A tip goes into the pot once per unit of weight: weights 2, 0 and 1 give {1, 1, 3}. Nothing is
// returned if only the previous tip has any weight.
std::optional<int> PickTip(int previous) {
  std::vector<int> pot;
  for (int tip = 1; tip <= DT_KX_Guide::GetGuideDataCount(); ++tip)
    if (tip != previous) pot.insert(pot.end(), std::max(0, DT_KX_Guide::GetRatio(tip).value_or(0)), tip);
  if (pot.empty()) return std::nullopt;
  return pot[Rng().Range(0, static_cast<int>(pot.size()))];
}

std::string StageNation(int stage) {
  const auto& outfits = DT_KX_Skin::GetSkinTableList(E_SkinState::CharOne);
  // The upper bound is exclusive, so a row from 10 to 20 covers stages 10 to 19. A stage outside
  // every row takes the first outfit's name.
  for (const SkinRow* outfit : outfits)
    if (outfit->min_stage <= stage && stage < outfit->max_stage) return Caption(outfit->caption_id);
  return outfits.empty() ? "" : Caption(outfits.front()->caption_id);
}

void LobbyTooltipMaker::OnCreate() {
  RegisterGameEvent(GameEventType::CharacterEmotion);
  animEvent->SetCallback(ACTION(*this, OpenArrow));
  animEvent->SetCallbackTwo(ACTION(*this, CloseTip));
  CloseTip();
}

void LobbyTooltipMaker::HandleGameEvent(GameEvent&) {
  // A tip would only talk over the lesson, and point somewhere else than its finger.
  const bool lesson = TutorialManager::Exists() && TutorialManager::Instance().TutorialProcessing();
  const std::optional<int> tip = canShow && !isCamera && !lesson ? PickTip(prevTooltip) : std::nullopt;
  // Leaves canShow set, so the next event can try again.
  if (!tip) return;
  canShow = false;
  prevTooltip = *tip;
  const int stage = Player().LastStage();
  tooltipObj->SetParentKeepingLocal(stage % 2 == 1 ? *devozTf : *zuzuvuTf);
  label->SetText(Caption(DT_KX_Guide::GetCaption(*tip), StageNation(stage)));
  anim->SetTrigger(kNewTipTrigger);
}

void LobbyTooltipMaker::OpenArrow() {
  ShowArrow(DT_KX_Guide::GetEffectPoint(prevTooltip).value_or(kNoArrow));
}

void LobbyTooltipMaker::CloseTip() {
  ShowArrow(kNoArrow);
  canShow = true;
}

void LobbyTooltipMaker::ShowArrow(int effectPoint) {
  // Points count from 1, so kNoArrow matches none and switches every arrow off.
  for (int point = 1; Node * arrow : guidePointArrows) arrow->SetActive(point++ == effectPoint);
}

}  // namespace palvoro
