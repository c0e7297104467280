/*
 * Builds a two-button dialog with a title, a sad icon and a paragraph, and hands its labels to
 * QFPopupTwoButton; the upper button, marked with a video icon, reports to OnClickOneBtn and the
 * lower one to OnClickTwoBtn.
 */
#include "core/popup/dialogs.h"
#include "kit/kit.h"
#include "play/screen/game_scene.h"

namespace palvoro {

void BuildFailPopup(Node& root) {
  auto& popup = root.Add<QFPopupTwoButton>();
  const kit::PopupCard card(popup, {580, 680});
  popup.nameLabel = card.Title("caption281");
  kit::Bob(kit::Image(card, "icon_sad", {0, 186}, {150, 150}), {0, 8});
  popup.descLabel = card.Paragraph({0, 30}, 490, "caption289", 140);
  popup.btnOneLabel = kit::PushButton(card, kit::kGo, {0, -116}, {420, 112}, ACTION(popup, OnClickOneBtn),
                                      "caption282", "icon_video")
                          .label;
  popup.btnTwoLabel =
      card.Button(kit::kCream, {0, -236}, ACTION(popup, OnClickTwoBtn), "caption241", {420, 96}).label;
}

}  // namespace palvoro
