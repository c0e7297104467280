/*
 * Recolours the box around a hidden story word each time the list of formable words is broadcast.
 * Init must run before CheckAnswer, because it stores the label that CheckAnswer reads and
 * subscribes to the event that leads there.
 */
#include "puzzle/answers/story_answer_grid.h"

#include "core/tables/theme_table.h"
#include "engine/base/strings.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "puzzle/rules/story_sentence.h"

namespace palvoro {
namespace {

constexpr Vec2 kBoxMargin{10, 5};
// Pale enough for a hinted letter to be read on it.
constexpr float kFormableOpacity = 0.35f;

}  // namespace

void KXStoryAnswerGrid::HandleGameEvent(GameEvent& ge) {
  if (const auto* formable = ge.ReadClass<std::vector<SelectableWord>>()) CheckAnswer(*formable);
}

void KXStoryAnswerGrid::Init(Label& target) {
  RegisterGameEvent(GameEventType::UpdateSelectableWords);
  toWatch = target;
  w->size = target.Size() + kBoxMargin;
  countBg->GetNode().position = w->size / 2 - Vec2(4, 4);
  lb->SetText(std::to_string(LetterCount(HiddenWord::Plain(target.Text()))));
}

void KXStoryAnswerGrid::CheckAnswer(const std::vector<SelectableWord>& selectableLists) {
  // The lookup is an exact comparison, so the label's text is reduced to the plain word and put in
  // upper case first.
  const std::string word = ToUpper(HiddenWord::Plain(toWatch->Text()));
  const bool isFormable = std::ranges::count(selectableLists, word, &SelectableWord::word) > 0;
  countBg->SetActive(isFormable);
  countBg->color = isFormable ? DT_KX_Themes::GetStoryThemeColor() : kWhite;
  // A word that cannot be formed gets an opaque white box, and its letter count is hidden.
  w->color = countBg->color.WithAlpha(isFormable ? kFormableOpacity : 1);
}

}  // namespace palvoro
