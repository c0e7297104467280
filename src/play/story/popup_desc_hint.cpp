/*
 * Makes the hint sentence by putting each answer, or its dots, in place of a numbered placeholder,
 * and shows it in a popup. The popup turns the game's touch control off while loading and on again
 * when closed. UpdateHintDesc needs no popup, so it can also tell whether a stage has a hint.
 */
#include "play/story/popup_desc_hint.h"

#include "core/tables/theme_table.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "services/cloud/firebase_manager.h"

namespace palvoro {
namespace {

// The word once it has been found, and a dot for each letter until then.
std::string AnswerInHint(const std::string& word) {
  std::string shown = ToLower(word);
  // Found answers are looked up in capitals, though the hint shows them in small letters.
  if (!Player().IsHaveCorrectAnswer(Logic().CurStage(), ToUpper(word)))
    shown = ToUtf8(std::u32string(LetterCount(word), U'●'));
  return fmt::format("[{}]{}[-]", ToUpper(DT_KX_Themes::GetThemeIconColor()), shown);
}

}  // namespace

std::optional<std::string> KXPopupDescHint::UpdateHintDesc() {
  const StageRow* stage = Logic().CurrentStageInfoData;
  if (!stage) return std::nullopt;
  std::string hint =
      PuzzleLanguage() == E_PuzzleLanguage::Korean ? stage->answer_hint_kr : stage->answer_hint;
  // The text "0" stands for no hint.
  if (hint == "0") return std::nullopt;

  for (const Stage& row : LogicManager::GetStageData(stage->idx)) {
    // Orders count from 1 and placeholders from 0, so the answer with order 3 replaces {2}.
    if (row.Bonus != 1 && row.AnswerOrderIdx != 0)
      hint = ReplaceAll(hint, fmt::format("{{{}}}", row.AnswerOrderIdx - 1), AnswerInHint(row.Word));
  }
  // A brace left over means a placeholder without an answer, so the sentence is logged and
  // withheld.
  if (hint.find('{') == std::string::npos) return hint;
  FirebaseManager::SendFireBaseLog("[GameScene][Error]StoryDesc count is not match", stage->idx);
  return "";
}

void KXPopupDescHint::SetDescription(const std::string& text) {
  descHintLb->SetText(text);
  scrollView->ResetPosition();
}

void KXPopupDescHint::Load_Popup() {
  LogicManager::TouchGameControl(false);
  SetDescription(UpdateHintDesc().value_or(""));
}

void KXPopupDescHint::OnClickButton_Close(bool enableAnimation) {
  QFCommonUIPopup::OnClickButton_Close(enableAnimation);
  LogicManager::TouchGameControl(true);
}

}  // namespace palvoro
