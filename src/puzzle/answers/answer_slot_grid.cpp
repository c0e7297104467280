/*
 * Builds one answer's row twice over: as blank cells, and as hidden letters on cream cells that
 * SetUp brings out later. SetChildObj must run first, since it makes the letters and sizes that
 * SetUp relies on. From SetUp on, openGrid decides what SetFocus does: a closed row toggles its
 * line, an open one is recoloured.
 */
#include "puzzle/answers/answer_slot_grid.h"

#include "core/loading/load_manager.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "kit/surfaces.h"
#include "puzzle/answers/look_up.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

constexpr Vec2 kFilledCellSize{62, 62};
// How much of the open row's plate shows around its cells.
constexpr Vec2 kPlateRim{8, 8};

}  // namespace

void KXAnswerSlotGrid::OnCreate() { RegisterGameEvent(GameEventType::AnswerSlotGridLine); }

void KXAnswerSlotGrid::HandleGameEvent(GameEvent&) { AnswerSlotGridLine(); }

std::vector<Handle<KXAnswerSlotPref>> KXAnswerSlotGrid::SetChildObj(const std::string& word, bool isFind,
                                                                    bool isCoinWord) {
  answer = word;
  const auto letters = LogicManager::CutWords(ToUpper(word));
  const int count = static_cast<int>(letters.size());
  std::vector<Handle<KXAnswerSlotPref>> cells;
  for (int i = 0; i < count; ++i) {
    // Centres the row on its node: 5 letters stand at -128, -64, 0, 64 and 128, and 4 letters at
    // -96, -32, 32 and 96.
    const Vec2 place((i - (count - 1) / 2.0f) * kAnswerSlotSize, 0);
    auto& cell = *LoadItem<KXAnswerSlotPref>(E_PrefabName::AnswerSlotPref, *tableTransForm);
    cell.GetNode().position = place;
    cell.SetUpSlotPref(letters[i], false, word, this, isCoinWord, i);
    cell.SetActive(!isFind);
    cells.push_back(cell);

    // Cloned after SetUpSlotPref, so the copy already has its text. That call also hid the letter,
    // so the copy has to be switched on.
    Node& letter = cell.wordLb->GetNode().Clone(*answerLb);
    letter.name = fmt::format("{:03}", i);
    letter.position = place;
    letter.Get<Label>()->color = kit::kInk;
    letter.SetActive(true);
    kit::Image(*filledCells, "slot_filled", place, kFilledCellSize);
  }

  answerLine->size = {count * AnswerLineAddWidth, AnswerLineAddHeight};
  // One size serves both, so the tap area fills exactly the row's room: 5 letters give 320 by 64.
  extent->size = answerBtn->GetNode().Get<BoxCollider>()->size = {count * kAnswerSlotSize, kAnswerSlotSize};
  return cells;
}

void KXAnswerSlotGrid::SetUp(const std::string& word, int wordLength) {
  openGrid = true;
  answer = word;
  ShowLine(false);
  answerLb->SetActive(true);
  filledCells->SetActive(true);
  answerBtn->SetEnabled(true);
  answerSlotBg->SetEnabled(true);
  answerSlotBg->size = Vec2(wordLength * kAnswerSlotSize, kAnswerSlotSize) + kPlateRim;
  answerSlotBg->color = LogicManager::GetAnswerColorByTheme();
}

void KXAnswerSlotGrid::SetFocus(bool focus) {
  if (!openGrid) return ShowLine(focus);
  const Color theme = LogicManager::GetAnswerColorByTheme();
  // The cream cells stay off until SetUp runs again, as the letters now contrast with the plate
  // itself: white on the theme colour, or the reverse.
  filledCells->SetActive(false);
  answerSlotBg->color = focus ? theme : kWhite;
  for (Label* letter : answerLb->GetAllInChildren<Label>()) letter->color = focus ? kWhite : theme;
}

void KXAnswerSlotGrid::AnswerSlotGridLine() {
  // The answer is put in capitals first, so an entry of hintWordList matches only if it is in
  // capitals too.
  ShowLine(std::ranges::count(Logic().hintWordList, ToUpper(answer)) > 0);
}

void KXAnswerSlotGrid::ShowLine(bool shown) {
  answerLine->SetEnabled(shown);
  answerLine->color = LogicManager::GetAnswerColorByTheme();
}

void KXAnswerSlotGrid::OnClickButton() { LookUpAnswer(answer); }

void KXAnswerSlotGroup::OnCreate() { RegisterGameEvent(GameEventType::AnswerSlotGridReposition); }

void KXAnswerSlotGroup::HandleGameEvent(GameEvent&) { Setup(); }

void KXAnswerSlotGroup::Setup() { table->Reposition(); }

}  // namespace palvoro
