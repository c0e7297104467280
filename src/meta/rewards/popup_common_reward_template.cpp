/*
 * Builds the node tree of the gift popup and the clip that drives it. The box shakes, swells and
 * is switched off at kBurst, the very moment the item is switched on in its place. The clip itself
 * calls GiveRewards at 0.9 seconds, after the item has appeared, while the button goes through
 * OnClickButton_Close.
 */
#include "core/effects/anim_states.h"
#include "kit/kit.h"
#include "meta/rewards/popup_common_reward.h"

namespace palvoro {

void BuildCommonRewardPopup(Node& root) {
  constexpr float kBurst = 0.55f;
  auto& popup = root.Add<KXPopupCommonReward>();
  kit::PopupCard card(popup, {600, 700}, kit::PopupCard::Look::Bare);
  card.Title("reward_title");

  Node& show = card.body.AddChild("Show", {0, 50});
  Node& box = kit::Image(show, "icon_gift", {}, {240, 240});
  Node& item = show.AddChild("Item");
  kit::Rays(item, {}, 520);
  kit::Sparkles(item, {}, {380, 340});
  Node& icon = item.AddChild("Icon", {0, 20});
  icon.SetScale(1.6f);
  popup.itemShadowSprite = kit::Image(icon, "", {}, {128, 128});
  popup.itemSprite = kit::Image(icon, "", {}, {128, 128});
  popup.itemAmountLb = kit::FreeText(item, {0, -135}, kit::kTitle.Sized(72).OnScenery());
  kit::StarBurst(item, {}, 260);
  popup.itemObj = item;

  Clip open(AnimState(E_Anim::Dogbox_open_ad), 1);
  open.Rotation(box, {{0.1f, 0}, {0.18f, 10}, {0.28f, -12}, {0.38f, 12}, {0.48f, -8}, {kBurst, 0}})
      .Scale(box, {{0.3f, 1}, {kBurst, 1.25f, Ease::InQuad}})
      .Active(box, {{0, true}, {kBurst, false}})
      .Active(item, {{0, false}, {kBurst, true}})
      .Event(0.9f, ACTION(popup, GiveRewards));
  // PopIn takes the same kBurst as the tracks that swap box and item, so the item's entrance
  // begins when it becomes active. Moving one of these times alone would pull them apart.
  popup.animator = show.Add<Animator>().Add(kit::PopIn(open, item, kBurst));

  card.Button(kit::kGo, {0, -280}, ACTION(popup, OnClickButton_Close, true), "common_collect");
}

}  // namespace palvoro
