/*
 * Lays out the popup of the daily difficulties: three rows of the same build with the gift row
 * below them. BuildChoice returns handles to the parts that depend on progress, and
 * QFPopupDailyDifficulty::InitData later switches them. What is visible here is only a starting
 * state.
 */
#include "kit/kit.h"
#include "meta/daily/popup_daily_difficulty.h"

namespace palvoro {
namespace {

QFPopupDailyDifficulty::Choice BuildChoice(Node& card, float y, const kit::Tone& tone, Action action,
                                           const std::string& captionId) {
  Node& face = kit::PushButton(card, tone, {0, y}, {540, 140}, std::move(action)).face;
  kit::Text(face, {-236, 28}, {270, 56}, kit::kTitle.Sized(42).On(tone).Left(), captionId);
  // The note's caption is derived from the title's, as in difficulty_easy and
  // difficulty_easy_note, so a new choice needs both.
  kit::Text(face, {-236, -18}, {270, 36}, kit::kSmall.On(tone).Left(), captionId + "_note");

  Node& reward = kit::Plate(face, {148, 7}, {196, 76}, tone.lip.WithAlpha(0.55f));
  kit::Image(reward, "item_star", {-64, 0}, {50, 50});
  kit::Image(reward, "item_gold", {-12, 0}, {46, 46});
  Label& coins = kit::FreeText(reward, {50, 0}, kit::kBody.On(tone));

  // Lies over the reward plate's area, since InitData shows just one of the two: the check mark
  // once won, the reward before.
  Node& won = kit::Image(face, "round_cream", {196, 4}, {88, 88});
  kit::Image(won, "glyph_check", {0, 4}, {48, 48}, kit::kGo.body);
  // Hangs over the corner of the 540 by 140 face, by 22 to the side and 18 above.
  Node& lock = kit::Image(face, "round_sun", {256, 52}, {72, 72});
  kit::Image(lock, "icon_video", {0, 4}, {44, 44});
  return {.iconClear = kit::Hidden(won), .iconRewardCoin = coins, .reward = reward, .adBG = lock};
}

void BuildDayGift(QFPopupDailyDifficulty& popup, Node& card, float y) {
  Node& well = kit::Plate(card, {0, y}, {540, 140});
  const auto gift = kit::TapArea(well, {}, {540, 140}, ACTION(popup, OnClickGiftBtn));
  Sprite& parcel = kit::Image(gift.face, "icon_gift", {-190, 2}, {112, 112});
  popup.giftLb = kit::Text(gift.face, {-110, 0}, {356, 110}, kit::kBody.Sized(28).Left(), "difficulty_gift");
  gift.button.target = parcel;
  popup.giftBtn = gift.button;
  // Swings the parcel only, not the caption beside it. InitData sets it repeating once all three
  // puzzles are won.
  popup.giftTween = parcel.GetNode().Add<TweenRotation>(-10.0f, 10.0f, 0.25f).With(Ease::InOutSine);
}

}  // namespace

void BuildDailyDifficultyPopup(Node& root) {
  using enum E_DailyPuzzleDifficulty;
  auto& popup = root.Add<QFPopupDailyDifficulty>();
  const kit::PopupCard card(popup, {628, 780});
  card.Title("caption050");
  card.CloseButton(ACTION(popup, OnClickButton_Close, true));
  // The choices are 158 apart, which leaves 18 between rows 140 high. The gift sits 172 below the
  // last, for a wider gap of 32.
  popup.choices[Easy] = BuildChoice(card, 232, kit::kGo, ACTION(popup, OnClick_Easy), "difficulty_easy");
  popup.choices[Normal] =
      BuildChoice(card, 74, kit::kBlue, ACTION(popup, OnClick_Normal), "difficulty_normal");
  popup.choices[Hard] = BuildChoice(card, -84, kit::kCoral, ACTION(popup, OnClick_Hard), "difficulty_hard");
  BuildDayGift(popup, card, -256);
}

}  // namespace palvoro
