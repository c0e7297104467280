/*
 * Builds two pet popups: one that offers a bone for watching an advertisement, and one that opens
 * a gift box by itself to show a reward. Pictures and texts that depend on the pet or the reward
 * are left as handles in the popup components, while the opening is a fixed clip.
 */
#include "core/effects/anim_states.h"
#include "kit/kit.h"
#include "meta/pets/popup_dog_reward.h"
#include "meta/pets/popup_pet_ad.h"

namespace palvoro {

void BuildPetAdPopup(Node& root) {
  auto& popup = root.Add<QFPopupPetAd>();
  const kit::PopupCard card(popup, {580, 640});
  kit::Rays(card, {0, 110}, 380);
  card.Title("caption275");
  card.CloseButton(ACTION(popup, OnClickButton_Close, true));
  popup.petImg = kit::Image(card, "", {0, 120}, {220, 220});
  kit::Bob(kit::Image(card, "item_bone", {124, 44}, {92, 92}));
  popup.textLabel = card.Paragraph({0, -80}, 480, {}, 130);
  kit::PushButton(card, kit::kGo, {0, -215}, {420, 108}, ACTION(popup, CallBack_BoneRewardStart),
                  "common_watch_ad", "icon_video");
}

void BuildDogRewardPopup(Node& root) {
  constexpr float kBurst = 0.6f;
  auto& popup = root.Add<KXPopupDogReward>();
  const kit::PopupCard card(popup, {560, 640}, kit::PopupCard::Look::Bare);
  card.Title("caption251");
  Node& box = kit::Image(card, "icon_gift", {0, 40}, {240, 240});

  // Shares the box's centre, so the reward appears exactly where the box bursts.
  Node& item = card.body.AddChild("Item", {0, 40});
  popup.itemObj = item;
  kit::Rays(item, {}, 460);
  kit::StarBurst(item, {}, 220);
  popup.itemSprite = kit::Image(item, "icon_paw", {}, {200, 200});
  popup.itemAmountLb = kit::FreeText(item, {96, -84}, kit::kTitle.Sized(72).OnScenery());
  popup.itemNameLb = kit::Text(item, {0, -160}, {480, 56}, kit::kHeading.OnScenery());
  card.Button(kit::kGo, {0, -250}, ACTION(popup, OnClickButton_Close, true), "caption040");

  // The box rests for 0.15, then shakes, and starts to swell at 0.4 while still shaking. At 0.6 it
  // vanishes and the item pops in at the same moment, so there is no empty frame between them. The
  // extra kMoveSeconds gives that pop time to finish.
  Clip open(AnimState(E_Anim::Dogbox_open_ad), kBurst + kit::kMoveSeconds);
  open.Rotation(box, {{0.15f, 0}, {0.25f, 10}, {0.35f, -10}, {0.45f, 10}, {0.55f, 0}})
      .Scale(box, {{0.4f, 1}, {kBurst, 1.25f}})
      .Active(box, {{0, true}, {kBurst, false}})
      .Active(item, {{0, false}, {kBurst, true}});
  popup.animator = card.animator.Add(kit::PopIn(open, item, kBurst));
}

}  // namespace palvoro
