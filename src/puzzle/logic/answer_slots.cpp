/*
 * Builds the rows of answer slots and decides whether the rows of formable words get marked.
 * MakeAnswerSlotList sorts the answers by length, has LayOutSlots spread them over lines, and
 * loads one group for each line and one grid for each word. The same function serves the stage's
 * own table and mere copies of it; addList tells them apart.
 */
#include "core/fitting/resolution.h"
#include "core/loading/load_manager.h"
#include "core/tables/tuning_tables.h"
#include "platform/log.h"
#include "player/user_data_manager.h"
#include "puzzle/answers/answer_slot_grid.h"
#include "puzzle/logic/logic_manager.h"
#include "puzzle/rules/slot_layout.h"

namespace palvoro {
namespace {

// A skin helps only until this many answers have been found.
constexpr size_t kMostFindsWithGuide = 2;

float LineWidth() {
  switch (QFResolution::Resolution()) {
    case E_QFResolution::AspectRatio_18_5vs9:
    case E_QFResolution::AspectRatio_19_5vs9: return 710;
    case E_QFResolution::AspectRatio_21_9vs9: return 670;
    default: return 740;
  }
}

// A daily puzzle asks for one fixed skin to be selected. Other stages name their skin in
// guide_line, where 0 or a missing stage row means no help.
bool WearsGuideSkin(const LogicManager& logic) {
  if (logic.DailyPuzzle())
    return Player().SkinIsSelected(Player().isDevozStage ? E_SkinState::CharOne : E_SkinState::CharTwo,
                                   LogicManager::kDailyGuideSkin);
  const StageRow* row = DT_KX_StageList::GetStageTableStageInfoData(logic.CurStage());
  return row && row->guide_line != 0 &&
         Player().IsHadSkin_ByShopId(Player().CurrentSkinState(), row->guide_line);
}

}  // namespace

void LogicManager::MakeAnswerSlotList(Node& parent, Node& sizeScaler, bool allOpenForResult, bool addList) {
  if (addList) answerSlotListForLogic.clear();
  if (AllAnswerList.empty()) return;

  // Sorts AllAnswerList itself, because lengths and lineOfWord are matched to it by index. Words
  // of equal length keep their order.
  std::ranges::stable_sort(AllAnswerList, {}, LetterCount);
  std::vector<int> lengths;
  std::ranges::transform(AllAnswerList, std::back_inserter(lengths), LetterCount);
  const SlotLayout layout = LayOutSlots(lengths, LineWidth(), PuzzleLanguage() == E_PuzzleLanguage::Korean);
  if (layout.firstWordOverflows) LogWarning("[LogicManager]단어가 너무 큽니다.");
  answerSlotSize = layout.scale;
  sizeScaler.SetScale(layout.scale);

  std::vector<KXAnswerSlotGroup*> lines;
  for (size_t i = 0; i < AllAnswerList.size(); ++i) {
    // Line numbers must start at 0 and rise by one. For 0, 0, 1 the first word opens a line, the
    // second joins it and the third opens the next.
    if (layout.lineOfWord[i] == std::ssize(lines))
      lines.push_back(LoadItem<KXAnswerSlotGroup>(E_PrefabName::AnswerSlotGroup, parent));
    auto* row = LoadItem<KXAnswerSlotGrid>(E_PrefabName::AnswerSlotGrid, *lines.back());

    const std::string word = ToUpper(AllAnswerList[i]);
    const bool isOpen = allOpenForResult || Player().IsHaveCorrectAnswer(CurStage(), word);
    // The coin belongs to the stage's own rows; a copy of them would pay it a second time.
    const AnswerSlots slots = row->SetChildObj(AllAnswerList[i], isOpen, addList && IsCoinWord(word));
    if (isOpen) row->SetUp(word, lengths[i]);
    // emplace keeps an entry that is already there, so rows built as a copy do not replace the
    // stage's own.
    answerSlotGrids.emplace(word, row);
    if (addList) {
      answerSlotListForLogic.emplace(word, slots);
      wordSlotDict.emplace(word, slots);
    }
  }
  for (KXAnswerSlotGroup* line : lines) line->Setup();
}

void LogicManager::Call_AnswerSlotGridLine() const {
  const bool isEarlyStage = !m_dailyPuzzle && !StoryMode &&
                            CurStage() <= DT_KX_Constraints::GetConstraints(Constraints::answer_outline);
  // Both numbers count rows whose Bonus is 0, so the difference cannot fall below zero. With six
  // answers and four unfound it is 2 and the skin still helps; the next find ends that.
  const size_t found = std::ranges::count(CurrentStageWordList, 0, &Stage::Bonus) - UnfoundAnswers().size();
  if (isEarlyStage || (found <= kMostFindsWithGuide && WearsGuideSkin(*this)))
    SendGameEvent(GameEventType::AnswerSlotGridLine);
}

bool LogicManager::IsCorrectSkin() const { return !StoryMode && WearsGuideSkin(*this); }

}  // namespace palvoro
