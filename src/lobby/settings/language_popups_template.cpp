/*
 * Builds the two language pickers, whose buttons pass the choice to their popup. Both mark the
 * language in use through Dress, but treat a tap on it differently: the interface picker disables
 * that button, while the puzzle picker leaves it enabled and relies on QFPuzzleLanguage::Choose to
 * ignore it.
 */
#include "kit/kit.h"
#include "lobby/settings/language_popups.h"
#include "player/shared_data_manager.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

// The language in use wears the theme's colour, and the others are lettered in it.
void Dress(const kit::ButtonParts& choice, E_Language name, bool current, Color currentLettering = kWhite) {
  const Color theme = Logic().GetUIColorByTheme();
  choice.label->SetText(Description(name));
  choice.label->color = current ? currentLettering : theme;
  choice.plate->color = current ? theme : kWhite;
  // The button of the language in use can be disabled, and white as its disabled colour is meant
  // to leave the theme's colour on the plate visible.
  choice.button.disabled = kWhite;
}

}  // namespace

void BuildLanguagePopup(Node& root) {
  auto& popup = root.Add<QFPopupSettingLanguage>();
  const kit::PopupCard card(popup, {600, 720});
  card.Title("settings_language");
  card.CloseButton(ACTION(popup, OnClickButton_Close, true));

  Node& grid = card.body.AddChild("LanguageGrid", {0, -20});
  // Two columns; the cells exceed the buttons by 8 across and 6 down, which makes the gaps.
  grid.Add<GridLayout>(Vec2(272, 98), 2, Pivot::Centre);
  for (const E_Language language : QFPopupSettingLanguage::Offered()) {
    const auto choice =
        kit::PushButton(grid, kit::kCream, {}, {264, 92}, ACTION(popup, OnClickLanguage, language));
    // Padded to three digits so that the names sort in the order of the enum: "007" comes before
    // "012", whereas "7" would come after "12".
    choice.node.name = fmt::format("{:03}", static_cast<int>(language));
    choice.button.SetEnabled(language != InterfaceLanguage());
    Dress(choice, language, language == InterfaceLanguage());
  }
}

void BuildPuzzleLanguagePopup(Node& root) {
  auto& popup = root.Add<QFPuzzleLanguage>();
  const kit::PopupCard card(popup, {600, 660});
  card.Title("settings_puzzle_language");
  card.CloseButton(ACTION(popup, OnClickButton_Close, true));
  card.Paragraph({0, 185}, 500, "settings_puzzle_language_text", 130);

  // The puzzle in use is lettered in the theme's slot colour.
  const auto add = [&](float y, E_PuzzleLanguage language, E_Language name, Action action) {
    // The flag is passed as the icon, and the caption stays empty because Dress writes the
    // language's name.
    Dress(kit::PushButton(card, kit::kCream, {0, y}, {440, 116}, std::move(action), {}, FlagOf(language)),
          name, language == PuzzleLanguage(), Logic().GetSlotColorByTheme());
  };
  // Steps of 128 with buttons 116 high leave gaps of 12.
  add(40, E_PuzzleLanguage::English, E_Language::EN, ACTION(popup, OnClickEnglishButton));
  add(-88, E_PuzzleLanguage::Korean, E_Language::KR, ACTION(popup, OnClickKoreanButton));
  add(-216, E_PuzzleLanguage::French, E_Language::FRENCH, ACTION(popup, OnClickFrenchButton));
}

}  // namespace palvoro
