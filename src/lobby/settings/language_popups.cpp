/*
 * Carries out the choices made in the two language pickers and supplies the letter and flag that
 * stand for a puzzle language. Changing the interface language only sets it, sends an event and
 * closes the popup. Changing the puzzle language swaps the player's data and goes back to the
 * title scene.
 */
#include "lobby/settings/language_popups.h"

#include "core/game/game_manager.h"
#include "core/sound/play_sound.h"
#include "engine/base/strings.h"
#include "engine/ui/label.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "services/cloud/firebase_manager.h"

namespace palvoro {

std::vector<E_Language> QFPopupSettingLanguage::Offered() {
  using enum E_Language;
  auto languages = EnumValues<E_Language>();
  for (const E_Language leftOut : {None, INDONESIAN, THAI, END}) std::erase(languages, leftOut);
  return languages;
}

void QFPopupSettingLanguage::OnClickLanguage(E_Language language) {
  Game().SetLanguage(language);
  SendGameEvent(GameEventType::Set_CommonUIState, false, true);
  OnClickButton_Close(true);
}

void QFPuzzleLanguage::Choose(E_PuzzleLanguage language) {
  // Choosing the language in use does nothing, not even a click sound, and leaves the popup open.
  if (language == PuzzleLanguage()) return;
  PlayClick();
  // Everything below depends on the new language's data, so a failed load stops here, before the
  // scene, ranking or theme is touched.
  if (!Player().LoadOtherPuzzleLanguageData(language)) return;
  Game().StartTitleScene();
  FirebaseManager::LoadBPRanking();
  Logic().SetTheme();
  SendGameEvent(GameEventType::UpdateBackGround);
}

void LabelSetter::OnCreate() {
  const std::string word = PuzzleLanguage() == E_PuzzleLanguage::Korean ? KorChar : ToUpper(EngChar);
  // Cut by letters, because a Korean syllable takes three bytes in UTF-8. An EngChar of "abc"
  // shows as "A".
  if (auto* label = GetNode().Get<Label>()) label->SetText(ToUtf8(ToLetters(word).substr(0, 1)));
}

// Anything but French and Korean gets the American flag.
std::string FlagOf(E_PuzzleLanguage language) {
  return language == E_PuzzleLanguage::French   ? "flag_fr"
         : language == E_PuzzleLanguage::Korean ? "flag_kor"
                                                : "flag_usa";
}

}  // namespace palvoro
