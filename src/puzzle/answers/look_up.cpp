/*
 * Opens the dictionary popup on given words, or on the entry that belongs to a stage answer.
 */
#include "puzzle/answers/look_up.h"

#include "core/popup/popup_manager.h"
#include "core/sound/play_sound.h"
#include "play/dictionary/popup_dictionary.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {

QFPopupDictionary* OpenDictionary(const std::vector<DictionaryCall>& words) {
  auto* popup = LoadPopup<QFPopupDictionary>(E_PopupPrefab::QF_4002_0_Popup_Dictionary);
  // Sent after the popup is loaded, so that it exists when the words go out.
  SendGameEvent(GameEventType::EnterInit, false, InSlot{words});
  return popup;
}

void LookUpAnswer(const std::string& answer) {
  PlayClick();
  const auto& words = Logic().CurrentStageWordList;
  const auto row =
      std::ranges::find_if(words, [&](const Stage& each) { return EqualsIgnoreCase(each.Word, answer); });
  // An answer without a row or a dictionary word gives the click sound but opens nothing.
  if (row != words.end() && !row->DictionaryWord.empty())
    OpenDictionary({{Logic().oldStage, row->DictionaryWord}});
}

}  // namespace palvoro
