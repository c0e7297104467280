/*
 * Runs the dictionary panel of the play screen. Load_Popup shows the answer rows, then either uses
 * the remembered words or starts RequestDictionary, which looks up every answer and waits for the
 * whole batch. Both ways end in AppearDictionary, which makes the rows tappable and restores the
 * focus. Arrows, taps and the restored focus meet in SetScrollText, which fills the page and
 * records the position. PanelMemory carries words, focus and stage from one panel to the next,
 * while the one-second event runs the timer and locks the panel when it ends.
 */
#include "play/dictionary/popup_dictionary_ad.h"

#include <cmath>

#include "core/sound/play_sound.h"
#include "core/tables/caption_table.h"
#include "core/tables/guidance_tables.h"
#include "core/tables/tuning_tables.h"
#include "engine/runtime.h"
#include "engine/ui/layout.h"
#include "platform/device.h"
#include "platform/log.h"
#include "play/dictionary/definition_language.h"
#include "play/dictionary/dictionary_slot_pref.h"
#include "player/user_data_manager.h"
#include "puzzle/answers/answer_table_viewer.h"
#include "puzzle/logic/logic_manager.h"
#include "services/ads/ad_manager.h"

namespace palvoro {
namespace {

constexpr double kPanelTimeoutSeconds = 5;
constexpr float kLockedAlpha = 0.3f;
constexpr float kLargestRowScale = 1.3f;

// What outlasts a panel.
struct PanelMemory {
  std::map<std::string, std::map<std::string, Word>> dictionaryWord;  // by answer, then by region
  int focusIndex = 0;
  std::optional<int> currentStageIndex;
};

PanelMemory& Remembered() { return PerRun<PanelMemory>(); }

int FirstLockedStage() { return DT_KX_Constraints::GetConstraints(Constraints::ad_dictionary_stage); }

// Counts from the stage where the lesson starts to the first locked one: with 30 and a lesson at
// 10 it gives 20. Without a lesson, or with a value that is no number, nothing is subtracted.
int FreeStageCount() {
  const auto lessons = DT_KX_Tutorial::GetTutorialTableData_AboutType("dictionary_stage");
  return FirstLockedStage() - (lessons.empty() ? 0 : ParseInt(lessons.front()->start_cond_v1).value_or(0));
}

std::string StageTitle() {
  const StageRow* row = Logic().CurrentStageInfoData;
  if (!row || Logic().DailyPuzzle()) return "";
  return Logic().StoryMode ? fmt::format("{} - {}", row->gidx, row->sub_order_idx) : Caption(row->question);
}

}  // namespace

void QFPopupDictionaryAd::ClearWordCache() { Remembered().dictionaryWord.clear(); }

// Falls to 0 or below once the last stage reaches the first locked one: 30 less 25 leaves 5, and
// 30 less 30 leaves none, after which IsEnable depends on the advertisement.
int QFPopupDictionaryAd::RemainFreeCount() { return FirstLockedStage() - Player().LastStage(); }

bool QFPopupDictionaryAd::IsEnable() { return RemainFreeCount() > 0 || Player().isShowDictionaryAD(); }

std::string QFPopupDictionaryAd::getRegion() const { return language->Region(); }

void QFPopupDictionaryAd::Load_Popup() {
  LogicManager::TouchGameControl(false);
  RegisterGameEvent(GameEventType::ProcessOneSecond);
  UpdateUI();
  ShowAnswerRows();

  // All story stages go by one stage number, and an earlier panel may have closed before its replies came.
  const int stage = Logic().CurStage();
  // Stores the new stage and compares the old one in a single step. In the first panel the
  // optional is empty and equals no stage.
  const bool sameStage = std::exchange(Remembered().currentStageIndex, stage) == stage;
  const auto isCached = [this](const std::string& answer) { return CachedWord(answer) != nullptr; };
  // The remembered words are used at once only if the stage is the same, it is no daily puzzle and
  // no answer is missing. Otherwise the focus returns to the first answer and a batch starts, in
  // which FindinWordnik still skips the words it has.
  if (sameStage && !Logic().DailyPuzzle() && std::ranges::all_of(Logic().AllAnswerList, isCached))
    return AppearDictionary();
  Remembered().focusIndex = 0;
  StartRoutine(RequestDictionary());
}

void QFPopupDictionaryAd::OnClickButton_Close(bool enableAnimation) {
  if (IsClosing()) return;
  LogicManager::TouchGameControl(true);
  QFCommonUIPopup::OnClickButton_Close(enableAnimation);
}

// The layouts are placed before the rows are measured, as the scale depends on their bounds. In a
// room of 568 x 168, rows of 400 x 120 could grow by 1.4 but stop at 1.3, and rows of 800 x 120
// shrink to 0.71.
void QFPopupDictionaryAd::ShowAnswerRows() {
  answerTableViewer->ShowMakeAnswerSlotList();
  Node& rows = *answerTableViewer;
  for (Layout* layout : rows.GetAllInChildren<Layout>()) layout->Reposition();
  const Vec2 size = ContentBounds(rows, rows).Size();
  rows.SetScale(std::min({kLargestRowScale, answerRoom.x / size.x, answerRoom.y / size.y}));
}

void QFPopupDictionaryAd::UpdateUI() {
  subLabel->SetActive(RemainFreeCount() > 0);
  subLabel->SetText(Caption("caption220", RemainFreeCount(), FreeStageCount()));

  const bool enabled = IsEnable(), online = Device().Reachable();
  adBtn->SetActive(online && !enabled);
  // While the panel is enabled the notice is left as RequestDictionary set it; here it only takes
  // the place of the advertisement button when the panel is locked.
  if (!enabled) unstableNetwork->SetActive(!online);
  arrowBtns->SetActive(enabled);
  dictionarySlotPref->subTextLb->color.a = language->translateBtnBGSprite->color.a =
      enabled ? 1 : kLockedAlpha;
  titleLabel->SetText(StageTitle());
  UpdateAdTime();
}

void QFPopupDictionaryAd::UpdateAdTime() {
  timeLabel->SetActive(Player().isShowDictionaryAD());
  if (!Player().isShowDictionaryAD()) return;
  // Rounded up, so the display does not reach zero before the time is over: 124.3 seconds left
  // become 125 and read "02:05".
  const int seconds = static_cast<int>(std::ceil(Player().ShowDictionaryResetTime() - float(Time::Real())));
  if (seconds > 0) return timeLabel->SetText(fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
  // Must be cleared before UpdateUI, which calls this method again. With the flag off, that inner
  // call hides the label and returns, so the two do not go round in circles.
  Player().SetShowDictionaryAD(false);
  UpdateUI();
}

Routine QFPopupDictionaryAd::WatchToUnlock() {
  const bool earned = co_await WatchRewardedAd(ADType::DictionaryAD);
  if (!earned) co_return;
  Player().SetShowDictionaryAD(true);
  UpdateUI();
}

Routine QFPopupDictionaryAd::RequestDictionary() {
  unstableNetwork->SetActive(!Device().Reachable());
  // Leaves before the state changes, so it does not stay at NetworkRequest, which would block the
  // arrows and the translate button.
  if (!Device().Reachable()) co_return;

  loading->SetActive(true);
  state = State::NetworkRequest;
  // Reset before the look-ups start, because one whose word is already remembered counts itself
  // without waiting for a reply.
  EndLoop = 0;
  const auto count = std::ssize(Logic().AllAnswerList);
  for (const std::string& answer : Logic().AllAnswerList)
    StartRoutine(FindinWordnik({Logic().CurStage(), answer}, getRegion()));
  co_await Until([this, count] { return EndLoop == count; });
  state = State::Finish;
  loading->SetActive(false);
  AppearDictionary();
}

Routine QFPopupDictionaryAd::FindinWordnik(DictionaryCall call, std::string region) {
  if (!CachedWord(call.word)) {
    const auto reply = RequestDefinitions(call, region, kPanelTimeoutSeconds);
    co_await Finished(reply);
    // Taken after the wait, since ClearWordCache could run meanwhile and leave an earlier
    // reference dangling.
    auto& regions = Remembered().dictionaryWord[call.word];
    if (!reply->Ok()) {
      // A failure is remembered as well, so the answer counts as cached and shows the message that
      // no definition was found.
      regions[region] = UndefinedWord(call.word);
    } else {
      // Several entries read as one, under the first head word.
      for (const Word& entry : DecodeDefinitions(reply->body, call.word).wordList)
        if (const auto [kept, isFirst] = regions.emplace(region, entry); !isFirst)
          kept->second.text += entry.text;
    }
  }
  // Reached on every path, whether the word was remembered, failed or was decoded; a path that
  // missed it would keep RequestDictionary waiting for ever.
  ++EndLoop;
}

// Although const, this adds an empty entry to the shared memory for an answer it has not met. The
// pointer stays valid while other words are added, because a std::map does not move its elements,
// but not beyond ClearWordCache.
const Word* QFPopupDictionaryAd::CachedWord(const std::string& answer) const {
  const auto& regions = Remembered().dictionaryWord[answer];
  const auto found = regions.find(getRegion());
  return found == regions.end() ? nullptr : &found->second;
}

// The rows get their action only here, once the look-ups are done. Running it again after a
// translation replaces the action and does not add a second one.
void QFPopupDictionaryAd::AppearDictionary() {
  for (const Handle<KXAnswerSlotGrid> row : answerTableViewer->AnswerSlotGrids()) {
    row->answerBtn->SetEnabled(true);
    row->answerBtn->onClick = ACTION(*this, OnClickAnswer, row);
  }
  SetFocus(Remembered().focusIndex);
}

void QFPopupDictionaryAd::OnClickAnswer(Handle<KXAnswerSlotGrid> row) {
  if (IsEnable()) SetScrollText(*row);
}

void QFPopupDictionaryAd::MoveFocus(int step) {
  PlayClick();
  if (state == State::Finish && IsEnable()) SetFocus(Remembered().focusIndex + step);
}

// Wraps round at both ends: with five answers, -1 leads to the last and 5 to the first. The row is
// found by its text, so the order of the rows need not match that of the list.
void QFPopupDictionaryAd::SetFocus(int index) {
  const auto& answers = Logic().AllAnswerList;
  if (answers.empty()) return;
  const std::string& answer = index < 0 ? answers.back() : answers[index < std::ssize(answers) ? index : 0];
  for (const KXAnswerSlotGrid* row : answerTableViewer->AnswerSlotGrids())
    if (EqualsIgnoreCase(row->answer, answer)) return SetScrollText(*row);
}

void QFPopupDictionaryAd::SetScrollText(const KXAnswerSlotGrid& row) {
  const auto& answers = Logic().AllAnswerList;
  // The list's own spelling is needed, because it is the key of the remembered words, and the
  // position in the list becomes the focus: the third of five is stored as 2 and shown as "3/5".
  const auto answer = std::ranges::find_if(
      answers, [&](const std::string& each) { return EqualsIgnoreCase(each, row.answer); });
  if (answer == answers.end()) return;

  std::string body;
  if (const Word* word = CachedWord(*answer)) {
    // The head word goes above the definitions only when they are in Korean and the puzzle is not.
    const bool translated = getRegion() == "ko" && PuzzleLanguage() != E_PuzzleLanguage::Korean;
    body = translated ? word->word + '\n' + word->text : word->text;
  } else {
    LogWarning(*answer + "단어를 불러오지 못했습니다.");
  }
  dictionarySlotPref->Init(*answer, body, LastRenderQ());

  for (KXAnswerSlotGrid* each : answerTableViewer->AnswerSlotGrids()) each->SetFocus(each == &row);
  Remembered().focusIndex = static_cast<int>(answer - answers.begin());
  wordCountLabel->SetText(fmt::format("{}/{}", Remembered().focusIndex + 1, answers.size()));
}

void QFPopupDictionaryAd::OnClickTranslate() {
  // A second batch during the first would set EndLoop back to 0 while the earlier look-ups still
  // add to it, so the wait could end wrongly or not at all.
  if (state != State::Finish || !IsEnable() || !DefinitionLanguage::CanTranslate()) return;
  PlayClick();
  language->Toggle();
  StartRoutine(RequestDictionary());
}

}  // namespace palvoro
