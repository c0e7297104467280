/*
 * Plays out the result of a dragged word: its letters fly to the answer row or the bonus button,
 * the character reacts, and ribbons and a counter mark a streak. Two streaks run side by side:
 * curComboCount lasts until a wrong word, while checkAnswerCombo also lapses with time. Later
 * steps run in landing callbacks, timed calls and routines, so they look up the slots or check the
 * game's state again when their turn comes.
 */
#include "core/common.h"
#include "core/game_log.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/base/random.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "meta/characters/spine_state_controller.h"
#include "play/screen/game_scene.h"
#include "player/user_data_manager.h"
#include "puzzle/answers/answer_slot_grid.h"
#include "puzzle/board/hint_state.h"
#include "puzzle/effects/combo_center_align.h"
#include "puzzle/effects/letter_flight.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

constexpr std::array kCheers{"good1", "good2", "good3"};
// A first answer gets one of the opening ribbons; those that follow it closely climb through the others.
constexpr std::array kOpeningRibbons{"label_ribbon_red", "label_ribbon_green"};
constexpr std::array kRisingRibbons{"label_ribbon_blue", "label_ribbon_purple", "label_ribbon_wine"};

constexpr float kMessageSeconds = 1;
constexpr float kMessageWindowSeconds = 20;
constexpr float kRowOpenDelay = 0.13f;
constexpr float kLastWordAlarmSeconds = 10;
constexpr float kLandedLetterScale = 0.7f;
constexpr int kRestingQueue = 3004;
// One below the first popup queue: a reacting character is lifted from its resting queue but stays
// under popups.
constexpr int kReactingQueue = QFCommon::RENDERQUEUE_FIRST_POPUP - 1;
constexpr char kMessageWindow[] = "MessageWindow";

template <size_t N>
const char* AnyOf(const std::array<const char*, N>& names) {
  // Relies on Range leaving out its upper bound: three names allow only the indexes 0 to 2.
  return names[Rng().Range(0, int{N})];
}

// An unknown word gives a shared empty list, so callers must not take a first or last slot without
// knowing that there is one.
const AnswerSlots& SlotsOf(const std::string& word) {
  static const AnswerSlots kNone;
  const auto found = Logic().answerSlotListForLogic.find(word);
  return found == Logic().answerSlotListForLogic.end() ? kNone : found->second;
}

}  // namespace

void QFGameScene::Fly(GameSlotPref& tile, Vec2 target, Callback onLanded) const {
  // The letter shrinks with the rows: a slot size of 1 in a room scaled to 0.8 makes it land at
  // 0.56.
  const float slotScale = Logic().answerSlotSize * answerRoom->GetNode().scale.x;
  FlyLetter(tile, {target, slotScale * kLandedLetterScale}, std::move(onLanded));
}

void QFGameScene::FlyBonusWord() {
  for (GameSlotPref* tile : Logic().SelectedSlotPrefList)
    Fly(*tile, bonusBtn.node->WorldPosition(), OnBonusLetterLanded);
}

void QFGameScene::FlyAnswer(const std::string& word) {
  const TileList& tiles = Logic().SelectedSlotPrefList;
  // There must be a target for each tile, as the loop below reads both lists with the same index.
  const std::vector<Vec2> targets = FlightTargets(tiles, SlotsOf(word));
  // The slots open from left to right, whichever of them a letter was aimed at.
  const auto landed = std::make_shared<size_t>(0);
  for (size_t i = 0; i < tiles.size(); ++i)
    Fly(*tiles[i], targets[i], ACTION(*this, OnAnswerLetterLanded, word, (*landed)++));
}

// Letters that land after the game was quit are ignored. In a row of five slots, index 4 is the
// last and starts OpenRow. An unknown word has no slots, so it shows nothing and opens no row.
void QFGameScene::OnAnswerLetterLanded(const std::string& word, size_t slotIndex) {
  if (Logic().GameQuit) return;
  Logic().SlotAllOpened();
  const AnswerSlots& slots = SlotsOf(word);
  if (slotIndex < slots.size()) slots[slotIndex]->SetShown();
  if (slotIndex + 1 == slots.size() && IsActiveAndEnabled()) StartRoutine(OpenRow(word));
  if (TutorialManager::Instance().TutorialOn())
    TutorialManager::Instance().CheckTutorial("word_dic_stage", std::to_string(Logic().CurStage()));
}

// The word is taken by value because it must outlive the wait, and its slots are looked up only
// afterwards.
Routine QFGameScene::OpenRow(std::string word) {
  co_await Seconds(kRowOpenDelay);
  const AnswerSlots& slots = SlotsOf(word);
  KXAnswerSlotGrid& row = *slots.back()->parentGrid;
  row.SetUp(word, static_cast<int>(slots.size()));
  row.gridAnimator->Restart(KXAnswerSlotGrid::kSuccessState);
  // The row has been set up with the whole word by now, so its single slots are hidden.
  for (KXAnswerSlotPref* slot : slots) slot->SetActive(false);
  SendGameEvent(GameEventType::UpdateTutorialTileAndHint);
}

void QFGameScene::UpdateComboCount(bool isBonus) {
  comboCountAnim->SetActive(false);
  // The order of the tests matters: bonus words, daily puzzles and stories return before the
  // increment and leave the streak alone. The first answer raises it from -1 to 0 and shows
  // nothing, the second shows "x1".
  if (isBonus || Logic().DailyPuzzle() || Logic().StoryMode || ++curComboCount <= 0) return;
  Player().SetTotalComboCountAt(Logic().CurStage(), ++totalComboCount);
  comboCountLabel->SetText(fmt::format("x{}", curComboCount));
  comboCountAnim->SetActive(true);
  comboCountLabel->GetNode().GetInParents<ComboCenterAlign>()->ToPivotCenter();
  comboCountAnim->Restart(kComboState);
}

void QFGameScene::React(const std::string& animation) {
  // Without this, the timer of an earlier reaction would cut short the message of a new one.
  CancelInvoke("StopAnimation_CharMessage");
  Invoke(kMessageSeconds, ACTION(*this, StopAnimation_CharMessage));
  if (!character) return;
  character->renderQueue = kReactingQueue;
  character->SetAnimation(animation, false);
  character->AddAnimation("idle", true);
}

void QFGameScene::CheckAnswer_Success() {
  StopLastWordCoroutine(false);
  React(AnyOf(kCheers));
  if (auto* moods = spineParent->GetInChildren<KXSpineStateController>()) moods->SetRandomTime();

  if (std::exchange(checkAnswerCombo, true)) {
    // The running window is stopped before a new one starts, or the older one would end the streak
    // too early.
    StopRoutine(kMessageWindow);
    // From -1, answers in close succession move to 0, 1 and 2, then stay on the last ribbon.
    curCharMsgCaptionListIndex = std::min<int>(curCharMsgCaptionListIndex + 1, kRisingRibbons.size() - 1);
    charMsgSprite->SetPicture(kRisingRibbons[curCharMsgCaptionListIndex]);
  } else {
    charMsgSprite->SetPicture(AnyOf(kOpeningRibbons));
  }
  StartRoutine(CloseMessageWindow(), kMessageWindow);
  charMsgAnimation->SetActive(true);
  charMsgAnimation->Restart(kMessageState);
}

Routine QFGameScene::CloseMessageWindow() {
  co_await RealSeconds(kMessageWindowSeconds);
  checkAnswerCombo = false;
}

// Ends the reaction that React began. The message is hidden even if there is no character to put
// back.
void QFGameScene::StopAnimation_CharMessage() {
  if (isGameStart) SendGameEvent(GameEventType::ShowHint, E_HintState::FirstLetter);
  if (character) character->renderQueue = kRestingQueue;
  charMsgAnimation->SetActive(false);
}

void QFGameScene::CheckAnswer_Fail() {
  // Back to -1, so the next right answer again counts as the first and shows no counter.
  curComboCount = kNoStreak;
  checkAnswerCombo = false;
  StopLastWordCoroutine(false);
  React("bad");
  TryWrongAnswer();
}

void QFGameScene::CheckAnswer_Already(const std::string& word, bool isBonus) {
  QFLogNotice("이전에 맞춘 단어 : " + word);
  // A repeated answer is only logged. A repeated bonus word also twists its tiles and plays the
  // overlap animation on the button.
  if (!isBonus) return;
  for (GameSlotPref* tile : Logic().SelectedSlotPrefList) tile->Twist();
  bonusBtnAnim->Restart(AnimState(E_Anim::Ingame_bonus_overlap));
}

void QFGameScene::StartSlotLastWordAnim(const std::string& word) {
  // Must come before the flag is set, since it clears SlotLastWordAnim.
  StopLastWordCoroutine(false);
  Logic().SlotLastWordAnim = true;
  StartRoutine(GatherLastWordTiles(word));
}

Routine QFGameScene::GatherLastWordTiles(std::string word) {
  co_await Seconds(kLastWordAlarmSeconds);
  // Reading the flag also resets it, so one request from StopLastWordCoroutine(true) skips one
  // gathering.
  if (std::exchange(Logic().StopSameWordAnimForResult, false)) co_return;
  haveSameWordForAnim = Logic().GetGameSlotPrefs(word);
}

void QFGameScene::StopLastWordCoroutine(bool forResult) {
  if (forResult) Logic().StopSameWordAnimForResult = true;
  Logic().SlotLastWordAnim = false;
  // Puts the gathered tiles back to their idle colour. A tile may be gone by then, hence the test.
  for (GameSlotPref* tile : haveSameWordForAnim)
    if (tile) tile->StartSlotPrefAnim(E_Anim::ingame_tile_color_idle);
}

}  // namespace palvoro
