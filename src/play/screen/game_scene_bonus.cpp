/*
 * Pays gold for collected bonus words and opens or closes the panel that lists them. A payment
 * changes the player's count and gold at once, and leaves the ring, the flying coins and the sound
 * to callbacks of the button's animation. Opening and closing mirror each other in touch control,
 * the back button and the button's draw queue, with isBonusPanelOpen telling which comes next.
 */
#include "core/effects/animation_event.h"
#include "core/game/game_manager.h"
#include "core/sound/play_sound.h"
#include "engine/anim/animator.h"
#include "engine/draw/drawable.h"
#include "play/screen/game_scene.h"
#include "play/screen/popup_bonus_words.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

constexpr int kBonusRewardGold = 25;
// The button stands over the open panel, so that a second tap closes it.
constexpr int kButtonQueue = 3402;
constexpr int kButtonOverPanelQueue = 3900;

}  // namespace

void QFGameScene::UpdateAnswerBonus() {
  if (Player().BonusWordCount() >= BonusButton::kWordsPerReward) return PayBonusGold();
  // The full ring stays until its celebration empties it.
  if (!bonusBtnAnim->IsPlaying(AnimState(E_Anim::Ingame_bonus_full))) bonusBtn.Refresh();
}

// The first Refresh runs while the count is still full, so it must come before the count is
// zeroed. The Refresh in the callback then draws the emptied ring.
void QFGameScene::PayBonusGold() {
  bonusBtn.Refresh();
  Player().SetBonusWordCount(0);
  Player().AddItemType(E_ItemType::Gold, kBonusRewardGold, false, false);
  bonusAnimEvent->SetCallback([this] { bonusBtn.Refresh(); });
  bonusAnimEvent->SetCallbackTwo([this] {
    Logic().MovingCurveGold(&bonusBtnAnim->GetNode(), &GetNode(), Logic().goldAnimController.goldCount_gAnim,
                            false);
  });
  bonusAnimEvent->SetCallbackThree([] { PlaySound(E_SESound::bonus_full); });
  bonusBtnAnim->Restart(AnimState(E_Anim::Ingame_bonus_full));
}

// Serves both the tap and the back button while the panel is open.
void QFGameScene::OnClickBonusWordsBtn() {
  if (!isGameStart || IsClearStage()) return;
  PlayClick();
  if (StartBonusWordCloseAnim())
    PlaySound(E_SESound::SE_all_8);
  else
    OpenBonusPanel();
}

void QFGameScene::OpenBonusPanel() {
  isBonusPanelOpen = true;
  Game().AddBackButtonEvent(ACTION(*this, OnClickBonusWordsBtn));
  LogicManager::TouchGameControl(false);
  SetPanel(kButtonOverPanelQueue, *bonusBtn.node->GetInParents<Panel>());
  animationEvent->SetCallback([] { SendGameEvent(GameEventType::RepositionBonusWordsTable); });
  mainAnimator->Restart(AnimState(E_Anim::Popup_bonusword_appear));

  const auto words = Player().GetBonusWordList(Logic().CurStage());
  // The number of words goes first and the words follow: two words are written as 2, then both
  // strings.
  GameEvent list(GameEventType::SetBonusWordsToPopup);
  list.Write(static_cast<int>(words.size()));
  for (const std::string& word : words) list.Write(word);
  // The popup has to be registered before the list is sent, or it would miss the event.
  OriginPopup->RegisterEvent();
  GameEventSubject::SendGameEvent(list);
  OriginPopup->SetProgress();
}

// Clearing the flag first makes a second call harmless, so OnClickQuest can call this without
// asking whether the panel is open.
bool QFGameScene::StartBonusWordCloseAnim() {
  if (!std::exchange(isBonusPanelOpen, false)) return false;
  Game().RemoveBackButtonEvent(ACTION(*this, OnClickBonusWordsBtn));
  LogicManager::TouchGameControl(true);
  SetPanel(kButtonQueue, *bonusBtn.node->GetInParents<Panel>());
  SendGameEvent(GameEventType::ClearBonusWordObjList);
  mainAnimator->Restart(AnimState(E_Anim::Popup_bonusword_disappear));
  return true;
}

}  // namespace palvoro
