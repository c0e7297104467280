// The two language pickers: that of the interface, and that of the puzzles.
#pragma once

#include "core/game/language.h"
#include "core/popup/popup.h"
#include "player/player_enums.h"

namespace palvoro {

class QFPopupSettingLanguage : public QFCommonUIPopup {
 public:
  // Indonesian and Thai are reached only through the device's language.
  static std::vector<E_Language> Offered();

  void OnClickLanguage(E_Language language);
};

// Each puzzle language has its own progress, so a change starts the game again from the title.
class QFPuzzleLanguage : public QFCommonUIPopup {
 public:
  void OnClickEnglishButton() { Choose(E_PuzzleLanguage::English); }
  void OnClickKoreanButton() { Choose(E_PuzzleLanguage::Korean); }
  void OnClickFrenchButton() { Choose(E_PuzzleLanguage::French); }

 private:
  void Choose(E_PuzzleLanguage language);
};

// Makes the label on its object show one letter in the script of the puzzles.
class LabelSetter : public Component {
 public:
  std::string EngChar;
  std::string KorChar;

  void OnCreate() override;
};

// The name of its picture.
std::string FlagOf(E_PuzzleLanguage language);

void BuildLanguagePopup(Node& root);
void BuildPuzzleLanguagePopup(Node& root);

}  // namespace palvoro
