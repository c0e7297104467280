/*
 * Builds the cards of the three question popups. Rating and reminders share YesOrNoCard, which
 * differs by topic, picture and the two actions; the account popup has a layout of its own, with a
 * close button in place of a "no". The popup component is added first, because the card and the
 * actions refer to it.
 */
#include "core/tables/tuning_tables.h"
#include "kit/kit.h"
#include "services/popups/question_popups.h"

namespace palvoro {
namespace {

// The captions are "<topic>_title" and "<topic>_text".
void YesOrNoCard(QFPopup& popup, const std::string& topic, const std::string& picture, Action yes,
                 Action no) {
  const kit::PopupCard card(popup, {580, 560});
  card.Title(topic + "_title");
  kit::Bob(kit::Image(card, picture, {0, 115}, {150, 150}));
  card.Paragraph({0, -35}, 490, topic + "_text", 130);
  // The two buttons, 240 wide, cover -250 to -10 and 10 to 250, which leaves 20 between them.
  card.Button(kit::kCream, {-130, -180}, std::move(no), "ask_no", {240, 104});
  card.Button(kit::kGo, {130, -180}, std::move(yes), "ask_yes", {240, 104});
}

}  // namespace

void BuildEvaluatePopup(Node& root) {
  auto& popup = root.Add<QFPopupEvaluate>();
  // The topic "ask_rating" leads to the captions "ask_rating_title" and "ask_rating_text", so both
  // must exist in the caption table.
  YesOrNoCard(popup, "ask_rating", "star_on", ACTION(popup, OnClickYes), ACTION(popup, OnClickNo));
}

void BuildAskPushPopup(Node& root) {
  auto& popup = root.Add<QFPopupAskPush>();
  YesOrNoCard(popup, "ask_push", "icon_bell", ACTION(popup, OnClickButton_Agree),
              ACTION(popup, OnClickButton_Disagree));
}

void BuildConnectPopup(Node& root) {
  auto& popup = root.Add<QFPopupConnectFB>();
  const kit::PopupCard card(popup, {580, 720});
  card.Title("account_sign_in");
  card.CloseButton(ACTION(popup, OnClickButton_Close, true));
  kit::Image(card, "Thumb_Stage_Devoz", {-150, 205}, {116, 116});
  kit::Bob(kit::Image(card, "icon_crown", {0, 210}, {140, 140}));
  kit::Image(card, "Thumb_Stage_Zuzuvu", {150, 205}, {116, 116});
  card.Paragraph({0, 35}, 500, "account_why", 180);

  Node& gift = kit::Plate(card, {0, -125}, {500, 96});
  // The text starts at -222 and is 270 wide, so it ends at 48 and leaves the right side of the
  // plate to the amount.
  kit::Text(gift, {-222, 0}, {270, 76}, kit::kSmall.Sized(26).Left(), "account_gift");
  // Read from the constraints table when the popup is built, so the card follows the table: a
  // value of 50 shows as "+50".
  const int gold = DT_KX_Constraints::GetConstraints(Constraints::connect_reward_gold);
  kit::Amount(gift, {150, 0}, "item_gold").label.SetText(fmt::format("+{}", gold));
  card.Button(kit::kGo, {0, -260}, ACTION(popup, OnClickConnect), "account_sign_in", {360, 104});
}

}  // namespace palvoro
