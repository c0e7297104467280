/*
 * Picks the starting definition language from the interface and puzzle languages, and keeps the
 * button's label in step with each switch.
 */
#include "play/dictionary/definition_language.h"

#include "core/game/language.h"
#include "player/shared_data_manager.h"

namespace palvoro {

bool DefinitionLanguage::CanTranslate() {
  return InterfaceLanguage() == E_Language::KR || InterfaceLanguage() == E_Language::JAPANESE;
}

void DefinitionLanguage::OnCreate() {
  const E_Language language = InterfaceLanguage();
  const bool koreanPuzzle = PuzzleLanguage() == E_PuzzleLanguage::Korean;
  translateBtn->SetActive(CanTranslate() && !koreanPuzzle);
  jpInfoLabel->SetActive(language == E_Language::JAPANESE);
  preparingTextObject->SetActive(language != E_Language::EN && language != E_Language::KR);
  SetEnglish(!CanTranslate() && !koreanPuzzle);
}

// The second test matters for a Korean puzzle under an English interface: OnCreate leaves
// `isEnglish` false there, yet the answer must be "en".
std::string DefinitionLanguage::Region() const {
  if (isEnglish || !CanTranslate()) return "en";
  return InterfaceLanguage() == E_Language::KR ? "ko" : "jp";
}

void DefinitionLanguage::SetEnglish(bool english) {
  isEnglish = english;
  translateBtnLabel->SetText(LanguageCode(english ? E_Language::EN : InterfaceLanguage()));
}

}  // namespace palvoro
