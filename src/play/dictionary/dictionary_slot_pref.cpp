/*
 * Fills one page: the trimmed text goes in first and the scroll position is reset last, so the
 * reset measures the new text.
 */
#include "play/dictionary/dictionary_slot_pref.h"

#include "core/events/game_event_handler.h"
#include "engine/base/strings.h"

namespace palvoro {

void QFDictionarySlotPref::Init(const std::string& name, const std::string& text, int renderQueue) {
  mainTextLb->SetText(name);
  subTextLb->SetText(Trim(text));
  GameEventHandler::SetPanel(renderQueue, *scrollView->panel);
  DictScrollViewReposition();
}

}  // namespace palvoro
