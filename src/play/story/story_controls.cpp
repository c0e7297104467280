/*
 * Shows how many story plays are left and leads on to the offered stage or to a rewarded
 * advertisement. Offer sets the stage and subscribes; from then on each event redraws everything
 * through Refresh, which reads the count afresh.
 */
#include "play/story/story_controls.h"

#include "core/sound/play_sound.h"
#include "engine/ui/layout.h"
#include "kit/buttons.h"
#include "lobby/lobby/lobby.h"
#include "player/user_data_manager.h"
#include "services/ads/ad_manager.h"

namespace palvoro {

void StoryControls::Offer(const StageRow* stage) {
  offered = stage;
  // Dropping the old registration first keeps a repeated Offer from registering twice.
  UnregisterGameEvent();
  RegisterGameEvent(GameEventType::UpdateStoryRemainCount);
  Refresh();
}

void StoryControls::Refresh() {
  const int plays = Player().GetRemainStoryCount();
  remainCount->SetText(fmt::format("{}/{}", plays, kPlaysPerDay));
  for (int i = 0; i < kPlaysPerDay; ++i) {
    Node& icon = *storyRemainCountObj[i];
    // Only a play gained since the last Refresh is celebrated: from 1 to 2, just icon 1 qualifies.
    // Icons are built switched on, so opening with plays left stays quiet.
    if (!icon.ActiveSelf() && i < plays) {
      PlaySound(E_SESound::SE_gameplay_22);
      remainCountEffect->position = icon.Parent()->position;
      remainCountEffect->SetActive(false);
      remainCountEffect->SetActive(true);
    }
    icon.SetActive(i < plays);
  }

  nextBtn->SetActive(offered != nullptr);
  if (offered) nextBtnLb->SetText(fmt::format("{}-{}", offered->gidx, offered->sub_order_idx));
  nextBtnCol->SetEnabled(plays > 0);
  kit::SetTone(*nextBtnPlate, nextBtnLb, plays > 0 ? kit::kGo : kit::kGrey);
  adBtn->SetActive(plays <= 0);
  btnTable->Reposition();
}

void StoryControls::EnterOfferedStage() const {
  if (!offered) return;
  ShowPlayScreen();
  SendGameEvent(GameEventType::StoryGameEnterInit, offered->idx, false);
}

void StoryControls::OnClickAD() {
  PlayClick();
  StartRoutine(WatchForPlay());
}

Routine StoryControls::WatchForPlay() {
  const bool earned = co_await WatchRewardedAd(ADType::StoryAD);
  if (earned) Player().AddRemainStoryCount();
}

}  // namespace palvoro
