/*
 * Builds the gift box popup and the clips that drive it. The boxes and their prompt sit under one
 * node and the buttons under another, so that a clip can swap the whole groups. Each box position
 * gets its own opening clip, which differs only in the parcel it shakes. The clips take nodes from
 * the popup's handles, so they are made last, when those handles are filled.
 */
#include "kit/kit.h"
#include "meta/daily_reward/popup_daily_reward.h"

namespace palvoro {
namespace {

constexpr float kBoxPitch = 186;
constexpr float kStageY = 28;
constexpr float kButtonsY = -226;
constexpr float kBurstTime = 0.5f;

QFPopupDailyReward::ItemIcon BuildItemIcon(Node& parent, Vec2 at) {
  // The second layer is a child of the hidden first one, so the pair appears and disappears
  // together.
  Sprite& icon = kit::Hidden(kit::Image(parent, "", at));
  return {icon, kit::Image(icon, "")};
}

// Gives the part of the box that shakes.
Node& BuildGiftBox(QFPopupDailyReward::Box& box, Node& parent, Vec2 at, Action action, float bobSeconds) {
  const auto gift = kit::TapArea(parent, at, {176, 220}, std::move(action));
  kit::Image(gift.face, "shadow", {0, -82}, {160, 34}, kit::kCream.lip);
  // The clip turns and scales this node while the bobbing moves the picture inside it, so neither
  // motion overwrites the other.
  Node& parcel = gift.face.AddChild("Parcel");
  kit::Bob(kit::Image(parcel, "icon_gift", {}, {164, 164}), {0, 12}, bobSeconds);
  // The content is a sibling of the box, not its child, and so can stay visible when the opened
  // box is hidden.
  box = {gift.button, BuildItemIcon(parent, at)};
  return parcel;
}

void BuildOpenedGift(QFPopupDailyReward& popup, Node& parent) {
  Node& shown = parent.AddChild("Item", {0, kStageY});
  popup.ItemObj = shown;
  kit::Rays(shown, {0, 60}, 300);
  kit::StarBurst(shown, {0, 50}, 220);
  popup.item = BuildItemIcon(shown, {0, 66});
  popup.item.icon->GetNode().SetScale(1.1f);
  popup.ItemAmountLb = kit::FreeText(shown, {0, -68}, kit::kTitle.Sized(60));
  popup.ItemNameLb = kit::Text(shown, {0, -124}, {480, 48}, kit::kBody.In(kit::kSoftInk));
}

// The parcel rattles and bursts, and its gift takes the place of the boxes.
Clip OpeningClip(int position, const QFPopupDailyReward& popup, Node& parcel, Node& choice, Node& buttons) {
  // The gift appears at 0.5 and the buttons at 0.8, which lets the gift be seen first. The clip's
  // length leaves room for the buttons to pop in.
  constexpr float kButtonsTime = kBurstTime + 0.3f;
  Clip clip(QFPopupDailyReward::OpenState(position), kButtonsTime + kit::kMoveSeconds);
  // At the burst the boxes give way to the item and the event fires. The parcel returns to scale 1
  // just after, when it is already out of sight, so it has its normal size if the boxes are
  // offered again.
  clip.Rotation(parcel, {{0, 0}, {0.08f, 12}, {0.18f, -14}, {0.28f, 16}, {0.38f, -16}, {kBurstTime, 0}})
      .Scale(parcel, {{0, 1}, {kBurstTime, 1.35f, Ease::InQuad}, {kBurstTime + 0.01f, 1}})
      .Active(choice, {{0, true}, {kBurstTime, false}})
      .Active(*popup.ItemObj, {{0, false}, {kBurstTime, true}})
      .Active(*popup.correctBtn, {{0, false}, {kButtonsTime, true}})
      .Active(buttons, {{0, false}, {kButtonsTime, true}})
      .Event(kBurstTime, "OnCallback");
  kit::PopIn(clip, *popup.ItemObj, kBurstTime);
  return kit::PopIn(clip, buttons, kButtonsTime);
}

}  // namespace

void BuildDailyRewardPopup(Node& root) {
  auto& popup = root.Add<QFPopupDailyReward>();
  const kit::PopupCard card(popup, {660, 640});
  card.Title("daily_gift_title");
  // Stays hidden until OpenBox shows it.
  popup.closeBtn = kit::Hidden(card.CloseButton(ACTION(popup, OnClickClose)).node);
  kit::Plate(card, {0, kStageY + 12}, {596, 370});

  Node& choice = card.body.AddChild("Choice");
  const std::array actions{ACTION(popup, OnClickGiftOne), ACTION(popup, OnClickGiftTwo),
                           ACTION(popup, OnClickGiftThr)};
  std::vector<Node*> parcels;
  // The boxes stand at -186, 0 and 186. Bob times of 0.7, 0.8 and 0.9 keep them from moving in
  // step.
  for (int i = 0; i < QFPopupDailyReward::kBoxCount; ++i)
    parcels.push_back(&BuildGiftBox(popup.boxes[i], choice, {(i - 1) * kBoxPitch, kStageY + 10}, actions[i],
                                    0.7f + 0.1f * i));
  kit::Sparkles(choice, {0, kStageY + 30}, {540, 260});
  kit::Text(choice, {0, kButtonsY + 8}, {560, 100}, kit::kHeading, "daily_gift_pick");
  BuildOpenedGift(popup, card);

  Node& buttons = card.body.AddChild("Buttons", {0, kButtonsY});
  // The two buttons span -298 to 14 and 30 to 298, a centred row with a gap of 16. When this one
  // goes, OpenBox moves the other to the middle.
  popup.adContinueObj = kit::PushButton(buttons, kit::kSun, {-142, 0}, {312, 104},
                                        ACTION(popup, OnClickADContinue), "daily_gift_more", "icon_video")
                            .node;
  popup.correctBtn =
      kit::PushButton(buttons, kit::kGo, {164, 0}, {268, 104}, ACTION(popup, OnClickClose), "common_collect")
          .node;

  // Has its own node because the clips switch the boxes and buttons off, and the animator must not
  // go with them.
  Node& director = card.body.AddChild("BoxAnimation");
  popup.animEvent = director.Add<QFAnimationEvent>();
  popup.animator = director.Add<Animator>();
  popup.animator->Add(
      Clip(QFPopupDailyReward::kIdleState, 0).Active(choice, {{0, true}}).Active(buttons, {{0, false}}));
  // Needs ItemObj and correctBtn, which OpeningClip dereferences, so it follows both.
  for (int i = 0; i < QFPopupDailyReward::kBoxCount; ++i)
    popup.animator->Add(OpeningClip(i + 1, popup, *parcels[i], choice, buttons));
}

}  // namespace palvoro
