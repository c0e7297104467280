/*
 * Builds the terms dialog and wires its controls to the QFPopupTos on the root. ConsentLine makes
 * one line and returns its check mark, which the popup keeps so that its handlers can show and
 * hide it.
 */
#include "core/title/popup_tos.h"
#include "kit/kit.h"

namespace palvoro {
namespace {

// A check box with its text, and a button to read the page. Returns the check mark.
Node& ConsentLine(Node& card, float y, const std::string& captionId, Action toggle, Action read) {
  Node& line = kit::Plate(card, {0, y}, {560, 104});
  // The area covers box and text but ends short of the read button: it reaches -80 + 195 = 115,
  // and the button begins at 196 - 72 = 124.
  Node& face = kit::TapArea(line, {-80, 0}, {390, 96}, std::move(toggle)).face;
  Node& box = kit::Plate(face, {-150, 0}, {56, 56}, kWhite, 16);
  kit::Text(face, {-106, 0}, {290, 84}, kit::kBody.Sized(28).Left(), captionId);
  kit::PushButton(line, kit::kBlue, {196, -3}, {144, 78}, std::move(read), "terms_read");
  return kit::Hidden(kit::Image(box, "glyph_check", {}, {48, 48}, kit::kGo.body));
}

}  // namespace

void BuildTermsPopup(Node& root) {
  auto& popup = root.Add<QFPopupTos>();
  const kit::PopupCard card(popup, {630, 620});
  card.Title("terms_title");
  card.Paragraph({0, 186}, 540, "terms_intro", 100);
  popup.check1 = ConsentLine(card, 66, "terms_service", ACTION(popup, OnClickCheck1Btn),
                             ACTION(popup, OnClickShowGameTos));
  popup.check2 = ConsentLine(card, -52, "terms_privacy", ACTION(popup, OnClickCheck2Btn),
                             ACTION(popup, OnClickShowPersonal));
  card.Button(kit::kGo, {0, -202}, ACTION(popup, OnClickAgreeAll), "terms_agree", {440, 112});
}

}  // namespace palvoro
