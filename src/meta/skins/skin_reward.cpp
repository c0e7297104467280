/*
 * Fades in the button and its surroundings, then uncovers the figure of the skin that EnterInit
 * points to, loaded under the pet or the traveller node. The event's fields are read strictly in
 * the order they were sent: flag, shop index, background name.
 */
#include "meta/skins/skin_reward.h"

#include "core/sound/play_sound.h"
#include "core/tables/caption_table.h"
#include "engine/anim/tween.h"
#include "meta/skins/wardrobe.h"

namespace palvoro {
namespace {

constexpr int kRewardSceneryQueue = 7100;
constexpr int kRewardPanelQueue = 7200;
constexpr int kRewardFigureQueue = 8000;
constexpr float kRewardFadeSeconds = 1;

}  // namespace

void SkinReward::SetRenderQueue(int& renderQueue) {
  QFCommonUIPopup::SetRenderQueue(renderQueue);
  SetPanel(kRewardPanelQueue, *mainPanel);
  SetPanel(kRewardSceneryQueue, *bgPanel);
}

void SkinReward::HandleGameEvent(GameEvent& ge) {
  UnregisterGameEvent(GameEventType::EnterInit);
  PlaySound(E_SESound::SE_gameplay_30);
  // The value is unused, but reading it moves on to the shop index that follows.
  ge.ReadBool();
  const SkinRow* skin = DT_KX_Skin::GetSkinDataByShopID(ge.ReadInt());
  // Even with nothing to show, there must be a button to leave by.
  FadeTo(*spineAndBtnWidget, 1, kRewardFadeSeconds)
      .With(Ease::Linear)
      .Then(ACTION(*spineParent, SetActive, true));
  if (!skin) return;

  LoadSkinFigure(*skin, WearerOfSkin(*skin) == E_SkinState::Pet ? *petParent : *travellerParent,
                 kRewardFigureQueue);
  subDescLb->SetText(fmt::format("{} {}", skin->price, Caption("caption309")));
  bgTexture->SetPicture(ge.ReadString());
}

}  // namespace palvoro
