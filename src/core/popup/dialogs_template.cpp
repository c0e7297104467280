/*
 * Builds the node trees of the two standard dialogs and hands their labels to the components,
 * which fill them when a dialog is opened. Both use the same card size, message position and
 * button row, so changing a constant here moves both layouts together.
 */
#include "core/popup/dialogs.h"
#include "kit/kit.h"

namespace palvoro {
namespace {

constexpr Vec2 kCardSize{620, 480};
constexpr Vec2 kMessageAt{0, 46};
constexpr float kMessageWidth = 540;
constexpr float kMessageHeight = 236;
constexpr float kButtonsY = -146;

}  // namespace

void BuildOneButtonDialog(Node& root) {
  auto& dialog = root.Add<QFPopupOneButton>();
  const kit::PopupCard card(dialog, kCardSize);
  dialog.nameLabel = card.Title("dialog_notice", kit::kBlue);
  dialog.descLabel = card.Paragraph(kMessageAt, kMessageWidth, {}, kMessageHeight);
  dialog.unstableNetwork = kit::Hidden(card.Paragraph(kMessageAt, kMessageWidth, "caption112"));
  dialog.btnLabel = card.Button(kit::kGo, {0, kButtonsY}, ACTION(dialog, OnClickButton1)).label;
}

void BuildTwoButtonDialog(Node& root) {
  // Two buttons of width 268 centred at -142 and 142 span -276 to -8 and 8 to 276, which leaves a
  // gap of 16 and stays within the card's half width of 310.
  constexpr Vec2 kButtonSize{268, 104};
  auto& dialog = root.Add<QFPopupTwoButton>();
  const kit::PopupCard card(dialog, kCardSize);
  dialog.nameLabel = card.Title("dialog_notice", kit::kBlue);
  dialog.descLabel = card.Paragraph(kMessageAt, kMessageWidth, {}, kMessageHeight);
  dialog.btnOneLabel =
      card.Button(kit::kGo, {-142, kButtonsY}, ACTION(dialog, OnClickOneBtn), {}, kButtonSize).label;
  dialog.btnTwoLabel =
      card.Button(kit::kCream, {142, kButtonsY}, ACTION(dialog, OnClickTwoBtn), {}, kButtonSize).label;
  dialog.escBtnObj = card.CloseButton(ACTION(dialog, OnClickButton_Close, true)).node;
}

}  // namespace palvoro
