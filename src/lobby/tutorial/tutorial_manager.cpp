/*
 * Picks the tutorial row that is due and shows it. CheckTutorial gathers candidate rows, takes the
 * first unseen one whose condition holds and makes it current, and StartTutorial then opens a
 * popup or the overlay for it. The current row doubles as the busy flag: while it is set,
 * CheckTutorial starts nothing, so whatever shows a step has to end with FinishTutorial. What has
 * been seen is kept by the player's data, not here.
 */
#include "lobby/tutorial/tutorial_manager.h"

#include <algorithm>

#include "core/game_log.h"
#include "core/loading/load_manager.h"
#include "core/popup/popup_manager.h"
#include "core/tables/stage_tables.h"
#include "lobby/tutorial/tutorial.h"
#include "player/user_data_manager.h"
#include "puzzle/answers/answer_slot_grid.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

// The album shows this step itself, and finishes it.
constexpr std::string_view kAlbumStep = "storyshare_lobby";

bool IsOneOf(std::string_view condition, std::initializer_list<std::string_view> conditions) {
  return std::ranges::count(conditions, condition) > 0;
}

bool HasFoundAnAnswer() {
  const KXAnswerSlotGrid* row = Logic().lastAnswerGrid;
  // The grid alone is not enough: its word must also be among the stage's answers.
  return row && std::ranges::count(Logic().AllAnswerList, row->answer) > 0;
}

// Conditions fall into those that hold whenever they are asked about, those tied to a stage, and
// those that look at the player's progress. The stage is compared as text, so a row with "12"
// matches only the exact text "12". A condition not listed here never holds.
bool ConditionHolds(const TutorialRow& row, const std::string& stage, bool isBonusWord) {
  const std::string& condition = row.start_cond;
  if (IsOneOf(condition, {"camera_lobby", "quest_lobby", "photostory_lobby", "theme_lobby", "skin_lobby",
                          "pet_skill_lobby", kAlbumStep}))
    return true;
  if (IsOneOf(condition, {"shuffle_stage", "hint_stage", "spyglass_stage", "shop_stage", "story_stage",
                          "dictionary_stage"}))
    return row.start_cond_v1 == stage;
  if (condition == "word_dic_stage") return row.start_cond_v1 == stage && HasFoundAnAnswer();
  if (condition == "bonusword_stage") return isBonusWord;
  if (condition == "ranking_lobby") return Player().GetDailyStar() > 0;
  if (condition == "skin_skill_lobby") return IsStageOrderCleared(row.start_cond_v1);
  if (condition == "training_lobby") {
    const ContentLockRow* lock = DT_KX_Tutorial::GetTutorialTableContentLockData("daily_btn");
    return lock && IsStageOrderCleared(lock->v1);
  }
  return false;
}

// An empty result sends the row to the overlay.
std::optional<E_PopupPrefab> PopupFor(std::string_view condition) {
  using enum E_PopupPrefab;
  if (IsOneOf(condition, {"shuffle_stage", "hint_stage", "spyglass_stage"})) return QF_4022_0_Popup_ItemTuto;
  if (condition == "skin_skill_lobby") return QF_4022_2_Popup_SkinTuto;
  if (condition == "pet_skill_lobby") return QF_4022_1_Popup_PetTuto;
  return std::nullopt;
}

}  // namespace

bool IsStageOrderCleared(std::string_view order) {
  const std::optional<int> place = ParseInt(order);
  const StageRow* stage = place ? DT_KX_StageList::GetStageTableStageInfoData_ForOrder(*place) : nullptr;
  return stage && Player().IsClearStage(stage->idx);
}

bool TutorialManager::CheckTutorial(const std::string& type, const std::string& value1, int gidx,
                                    bool isBonusWord) {
  if (TutorialProcessing()) return false;
  // With a group given, the type is ignored.
  auto rows = gidx == kAnyGroup ? DT_KX_Tutorial::GetTutorialTableData_AboutType(type)
                                : DT_KX_Tutorial::GetTutorialTableData_ByGidx(gidx);
  // Sorting makes the lowest idx win: if 3 has been seen and 5 and 7 are both due, 5 starts.
  std::ranges::sort(rows, {}, &TutorialRow::idx);
  const auto due = std::ranges::find_if(rows, [&](const TutorialRow* row) {
    return !Player().IsClearTutorial(row->idx) && ConditionHolds(*row, value1, isBonusWord);
  });
  if (due == rows.end()) return false;

  currentTutorialData = *due;
  // The album's step is only recorded here. It stays current, and so blocks other tutorials, until
  // FinishTutorial is called.
  if (currentTutorialData->start_cond == kAlbumStep)
    Player().SetClearTutorial(currentTutorialData->idx);
  else
    StartTutorial();
  return true;
}

void TutorialManager::SetTutorialTableData(const std::string& type) {
  const auto rows = DT_KX_Tutorial::GetTutorialTableData_AboutType(type);
  // A type without rows leaves the current row alone. Otherwise TutorialProcessing is true from
  // here on, although nothing has been shown.
  if (!rows.empty()) currentTutorialData = rows.front();
}

void TutorialManager::StartTutorial() {
  const TutorialRow* row = currentTutorialData;
  if (!row) return;
  if (const auto popup = PopupFor(row->start_cond))
    LoadPopup(*popup);
  else if (!ShowOverlay())
    return QFLogError("튜토리얼 UI 생성에 실패했습니다.");
  Player().SetClearTutorial(row->idx);
}

bool TutorialManager::ShowOverlay() {
  // The overlay is loaded on first use and then kept, since FinishTutorial only deactivates it.
  if (!TutorialUI) TutorialUI = LoadScreen<QFTutorial>(E_ScenePrefab::QF_7000_0_Tutorial);
  if (!TutorialUI) return false;
  // Activation comes before SetUp because UpdateDescObj asks for the button's position only while
  // the overlay is active.
  TutorialUI->SetActive(true);
  TutorialUI->SetUp();
  return true;
}

void TutorialManager::FinishTutorial() {
  currentTutorialData = nullptr;
  if (TutorialUI) TutorialUI->SetActive(false);
}

bool TutorialManager::TutorialDescCheck() const {
  if (!currentTutorialData || !BelongsTo(*currentTutorialData, E_TutoGidxEnum::MainGame)) return false;
  const auto shuffle = DT_KX_Tutorial::GetTutorialTableData_AboutType("shuffle_stage");
  // Only the first shuffle row is looked at. Without such a row the answer is false.
  return !shuffle.empty() && !Player().IsClearTutorial(shuffle.front()->idx);
}

}  // namespace palvoro
