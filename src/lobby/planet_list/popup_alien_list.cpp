/*
 * Lays out the entries before measuring them, then makes the drag area cover the larger of window
 * and content, hanging from the top edge, and turns it off when nothing overflows.
 */
#include "lobby/planet_list/popup_alien_list.h"

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace palvoro {

void QFPopupAlienList::Load_Popup() {
  slotGrid->Reposition();
  const auto* view = scrollPanel->GetNode().Get<ScrollView>();
  if (!view) return;
  const Vec2 window = scrollPanel->clipSize, content = view->Bounds().Size();
  scrollCollider->size = {std::max(window.x, content.x), std::max(window.y, content.y)};
  scrollCollider->offset.y -= scrollCollider->size.y / 2;
  scrollCollider->SetEnabled(scrollCollider->size != window);
}

}  // namespace palvoro
