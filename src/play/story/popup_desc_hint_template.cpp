/*
 * Builds the hint popup and gives its component the label and scroll view that SetDescription
 * uses.
 */
#include "kit/kit.h"
#include "play/story/popup_desc_hint.h"

namespace palvoro {

void BuildDescHintPopup(Node& root) {
  auto& popup = root.Add<KXPopupDescHint>();
  kit::PopupCard card(popup, {600, 560});
  card.Title("result_story_hint");
  kit::Plate(card, {0, 50}, {530, 300});
  const auto page = kit::ScrollList(card, {0, 50}, {500, 270});
  page.view.contentPivot = Pivot::Centre;
  popup.scrollView = page.view;
  popup.descHintLb = kit::Text(page.content, {}, {480, 270}, kit::kBody.Sized(34));
  // The label grows with its text, so a hint taller than the 270 of the page can be scrolled.
  popup.descHintLb->overflow = Overflow::ResizeHeight;
  card.Button(kit::kGo, {0, -185}, ACTION(popup, OnClickButton_Close, true), "caption209");
}

}  // namespace palvoro
