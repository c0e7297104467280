#include "puzzle/answers/bonus_word_slot.h"

#include "engine/base/strings.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "play/dictionary/popup_dictionary.h"
#include "puzzle/answers/look_up.h"

namespace palvoro {

void QFBonusWordSlotpref::Init(const std::string& word, bool earnedGold) {
  m_word = word;
  wordLb->SetText(ToUpper(word));
  if (goldIcon) goldIcon->SetActive(earnedGold);
}

void QFBonusWordSlotpref::OnClickBtn() {
  if (m_word.empty()) return;
  // The list of bonus words stays open underneath, so the board must not get its touch back.
  if (QFPopupDictionary* popup = OpenDictionary({{0, m_word}})) popup->DoNotControlLogicManager();
}

}  // namespace palvoro
