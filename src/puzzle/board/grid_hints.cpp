/*
 * Gives the hints that the player asks for, the pet's hints and the thunder hint. StartHint passes
 * on a request only while the board is at rest, and the paid hints check the price before they do
 * anything. Tile and word hints look for something to reveal first and charge only after finding
 * it. Searches follow the list of formable words, so that list must be up to date. In the story
 * the answer table is asked through an event and replies with another.
 */
#include "core/sound/play_sound.h"
#include "meta/quests/quest_manager.h"
#include "platform/log.h"
#include "player/user_data_manager.h"
#include "puzzle/answers/answer_slot_pref.h"
#include "puzzle/answers/thunder.h"
#include "puzzle/board/grid_handler.h"
#include "puzzle/board/hint_price.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

// These pets reveal a first letter; the others mark a tile.
constexpr int kFirstLetterPet = 3001;
constexpr int kLastLetterPet = 3003;
// Limits the random picks, since a pick can land on a letter that already shows.
constexpr int kMostThunderPicks = 10;

void AskForShop() { SendGameEvent(GameEventType::CommonUI_OnClickShop); }

void CountForQuest(E_QuestType type) { QuestManager::Instance().UpdateQuestData(type, 1); }

bool PayForLight() {
  const bool paid = HintPrice(E_ItemType::Light).Pay();
  if (!paid) LogInfo("[GridHandler] Cant Use LightHint");
  return paid;
}

// Works on a copy, so the logic manager's list stays whole. The order is kept, which makes the
// front the word's first hidden slot. An unknown word gives an empty list, just like one that is
// fully shown.
AnswerSlots HiddenSlotsOf(const std::string& word) {
  const auto slots = Logic().answerSlotListForLogic.find(word);
  if (slots == Logic().answerSlotListForLogic.end()) return {};
  AnswerSlots hidden = slots->second;
  std::erase_if(hidden, [](const KXAnswerSlotPref* slot) { return !slot || slot->isShowed; });
  return hidden;
}

// Picks one of the slots at random and, unless its letter shows already, reveals it.
bool RevealAny(const AnswerSlots& slots) {
  if (slots.empty()) return false;
  KXAnswerSlotPref& slot = *slots[Rng().Range(0, static_cast<int>(slots.size()))];
  if (slot.isShowed) return false;
  slot.ShotHint();
  return true;
}

}  // namespace

// A request made while tiles move or after the stage is cleared is dropped, not kept for later.
void GridHandler::StartHint(E_HintState state) {
  if (!IsAtRest()) return;
  switch (state) {
    case E_HintState::Tile: return ShowTileHint();
    case E_HintState::Words: return ShowWordHint();
    case E_HintState::Shuffle: return ShowShuffleHint();
    case E_HintState::FirstLetter:
      ShowFirstLetterHint();
      // Sent whether or not the pet found anything to reveal.
      SendGameEvent(GameEventType::MainGamePetItemPanel);
      return;
  }
}

void GridHandler::ShowTileHint() {
  const HintPrice price(E_ItemType::Magnifying);
  if (!price.IsAffordable()) {
    AskForShop();
  } else {
    price.Report();
    // The search comes before the payment, so nothing is charged when no unlit tile is left.
    if (!findMagniHInt()) {
      LogInfo("Dont Have any Hint(TILE HINT)");
    } else if (!price.Pay()) {
      LogInfo("[GridHandler] Cant Use TileHint");
    }
  }
  // Reached on every path, even when the shop was opened instead.
  SaveBlocksToBoardData();
}

void GridHandler::ShowWordHint() {
  const HintPrice price(E_ItemType::Light);
  if (!price.IsAffordable()) return AskForShop();
  if (Logic().CurrentGroupData) price.Report();
  if (!findWordHint(false)) return LogInfo("Dont Have any Hint(ANSWER HINT)");
  // The letter is already revealed here, so a failed payment is only logged.
  PayForLight();
}

void GridHandler::ShowShuffleHint() {
  // Checked before the price, so that the shop is not offered for a shuffle that could not take
  // place.
  if (!CanShuffle()) return;
  const HintPrice price(E_ItemType::Shuffle);
  if (!price.IsAffordable()) return AskForShop();
  price.Pay();
  CountForQuest(E_QuestType::UsedShuffle);
  price.Report();
  PlayShuffle();
}

// Uses up one of the pet's rewards, and only if a hint was given. Pet 3002 lies within the range
// and reveals a letter, while pet 3004 marks a tile.
void GridHandler::ShowFirstLetterHint() {
  if (Player().AcquiredBoneReward() == 0) return;
  const int pet = Logic().curPetShopIdx;
  const bool helped = pet >= kFirstLetterPet && pet <= kLastLetterPet ? findWordHint(true) : findMagniHInt();
  if (!helped) return LogInfo("Dont Have any Hint(PET ANSWER HINT)");
  Player().SetAcquiredBoneReward(Player().AcquiredBoneReward() - 1);
}

// A letter of each word that can be formed, and the rest from any word.
void GridHandler::ShowThunderHint() {
  if (Logic().StoryMode) return TryStoryWordHint(true, false);

  // With 4 letters wanted and two formable words that have hidden letters, each word gives one and
  // the random picks below try to find the other two.
  const int wanted = DrawThunderLetterCount();
  int revealed = 0;
  for (const SelectableWord& word : selectableWords)
    if (revealed < wanted) revealed += RevealAny(HiddenSlotsOf(word.word));

  AnswerSlots rest;
  // Gathered after the first round, so slots that already show by then are left out.
  for (const std::string& word : Logic().UnfoundAnswers())
    std::ranges::copy(HiddenSlotsOf(word), std::back_inserter(rest));
  // A pick that reveals nothing still counts, so the hint can end with fewer letters than wanted.
  for (int pick = 0; pick < kMostThunderPicks && revealed < wanted; ++pick) revealed += RevealAny(rest);

  // Counts as one use for the quest, however many letters appeared.
  if (revealed > 0) CountForQuest(E_QuestType::UsedLight);
  LogInfo(fmt::format("써져야 할 전구 개수 : {} //실제 사용된 전구 개수 : {} //결과 : {}", wanted, revealed,
                      revealed > 0));
}

// Marks the first unlit tile of the first formable word that has one. ShowHint sets isHintOpen by
// way of the skill clip, so the next call moves on to another tile.
bool GridHandler::findMagniHInt() {
  for (const SelectableWord& word : selectableWords) {
    for (const auto& tile : TilesOf(word)) {
      if (tile->isHintOpen) continue;
      tile->ShowHint(true);
      CountForQuest(E_QuestType::UsedMagnify);
      PlaySound(E_SESound::SE_gameplay_21);
      return true;
    }
  }
  return false;
}

// In the story the answer table reveals the letter and settles the price, so nothing is left to pay here.
bool GridHandler::findWordHint(bool isPet) {
  if (Logic().StoryMode) {
    TryStoryWordHint(false, isPet);
    return false;
  }
  for (const SelectableWord& word : selectableWords) {
    const AnswerSlots hidden = HiddenSlotsOf(word.word);
    if (isPet && (hidden.empty() || hidden.front()->idx > 0)) return false;
    // A word with all its letters showing is passed over in favour of the next.
    if (hidden.empty()) continue;
    hidden.front()->ShotHint();
    CountForQuest(E_QuestType::UsedLight);
    return true;
  }
  return false;
}

void GridHandler::TryStoryWordHint(bool isThunder, bool isPet) {
  if (Logic().UnfoundAnswers().empty()) return;
  // Subscribed only around the request, so the reply has to arrive while the event is being sent.
  // A reply after that would not be heard.
  RegisterGameEvent(GameEventType::LightHintForStoryCallBack);
  SendGameEvent(GameEventType::LightHintForStory, isThunder, isPet, InSlot{selectableWords});
  UnregisterGameEvent(GameEventType::LightHintForStoryCallBack);
}

void GridHandler::LightHintStoryCallBack(GameEvent& ge) {
  // The flag is tested first, so a false reply costs nothing, and the quest counts only a light
  // that was paid for.
  if (ge.ReadBool() && PayForLight()) CountForQuest(E_QuestType::UsedLight);
}

}  // namespace palvoro
