/*
 * Turns game events and the current drag into what the answer side shows. AnswerSlotReposition
 * builds the rows at alpha 0; the event AnswerSlotGridReposition later makes them visible and
 * tries the story, whose setup registers the other events handled here. UpdateAnswer draws on a
 * pool of labels that starts with orginAlphabet.
 */
#include "puzzle/answers/answer_table.h"

#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

// How much wider than the dragged word its pill is.
constexpr float kPillMargin = 44;

}  // namespace

void QFAnswerTable::OnCreate() {
  orginAlphabet->GetNode().name = "000";
  alphabetList = {orginAlphabet};
  RegisterGameEvent(GameEventType::AnswerSlotGridReposition);
}

void QFAnswerTable::HandleGameEvent(GameEvent& ge) {
  switch (ge.eventType) {
    case GameEventType::AnswerSlotGridReposition:
      sizeScaler->alpha = 1;
      answerSlotGroup->Reposition();
      return CreateStoryAnswerTable();
    case GameEventType::CheckAnswer_Success_LogicManager: return CreateWordTweenPref(ge);
    case GameEventType::StageClear: return ClearStory();
    case GameEventType::LightHintForStory: {
      // The reads must keep this order, which is that of the event's values. A null list counts as
      // an empty one.
      const bool isThunder = ge.ReadBool();
      const bool isPet = ge.ReadBool();
      const auto* formable = ge.ReadClass<std::vector<SelectableWord>>();
      return ShowHint(isThunder, isPet, formable ? *formable : std::vector<SelectableWord>{});
    }
    default: return;
  }
}

void QFAnswerTable::DestroyChildren() { answerSlotGroup->GetNode().DestroyChildren(); }

void QFAnswerTable::AnswerSlotReposition() {
  // The rows stay unseen until the board has dropped in, as do the marks on them.
  sizeScaler->alpha = 0;
  // The story switches this node off, so building rows has to switch it on again.
  sizeScaler->SetActive(true);
  Logic().MakeAnswerSlotList(*answerSlotGroup, *sizeScaler, false, true);
  answerSlotGroup->Reposition();
  Logic().Call_AnswerSlotGridLine();
}

void QFAnswerTable::UpdateAnswer() {
  const auto letters = LogicManager::CutWords(ToUpper(Logic().Answer()));
  draggedWord->SetActive(!letters.empty());
  if (letters.empty()) return;

  // The pool grows to the longest word dragged so far and never shrinks; labels past the current
  // word are only hidden.
  while (alphabetList.size() < letters.size()) {
    Node& copy = orginAlphabet->GetNode().Clone(*answerLb);
    copy.name = fmt::format("{:03}", alphabetList.size());
    alphabetList.push_back(copy.Get<Label>());
  }
  // One spacing comes off in advance because the loop adds one per letter. With spacing 2, letters
  // 40, 30 and 40 wide give 42 + 42 + 32 + 42 = 158: the margin, the letters and two gaps.
  float width = kPillMargin - answerLb->spacing.x;
  for (size_t i = 0; i < alphabetList.size(); ++i) {
    alphabetList[i]->SetActive(i < letters.size());
    if (i >= letters.size()) continue;
    alphabetList[i]->SetText(letters[i]);
    width += alphabetList[i]->Size().x + answerLb->spacing.x;
  }
  answerLb->Reposition();

  // Both sides of the rim together, taken from the heights, which do not change here: 76 - 68 = 8,
  // so a pill 158 wide gets a rim 166 wide.
  const float rim = answerWordRim->size.y - answerWordBg->size.y;
  answerWordBg->size.x = std::trunc(width);
  answerWordRim->size.x = answerWordBg->size.x + rim;
  answerWordBg->color = Color::Parse(Logic().stageTileDragColorText).value_or(answerWordBg->color);
}

}  // namespace palvoro
