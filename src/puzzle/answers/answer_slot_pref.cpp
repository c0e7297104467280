/*
 * Runs a single cell from its blank start to its payout, mostly on game events. SetUpSlotPref has
 * to come first: it registers for the events and stores the word and index that later steps
 * compare and count with. Hints only switch the prepared letter on or off, while a found coin word
 * takes each of its cells through WhenCorrentThisAnswer to AddCoin, after a delay of its own.
 */
#include "puzzle/answers/answer_slot_pref.h"

#include "core/effects/particle.h"
#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/sound/play_sound.h"
#include "engine/anim/animator.h"
#include "engine/runtime.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "play/effects/gold_pref.h"
#include "player/user_data_manager.h"
#include "puzzle/answers/answer_slot_grid.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

constexpr float kCellOpacity = 0.6f;
// Keeps the division in WhenCorrentThisAnswer finite when time stands still: at scale 0 the wait
// is 100 times its base.
constexpr float kSlowestTimeScale = 0.01f;

}  // namespace

void KXAnswerSlotPref::HandleGameEvent(GameEvent& ge) {
  switch (ge.eventType) {
    case GameEventType::AnswerSlotPrefAppear: return PlayAppearAnim();
    case GameEventType::CheckAnswer_Success: return WhenCorrentThisAnswer(ge);
    case GameEventType::AnswerSlotPrefOff:
      if (Logic().StoryMode) SetActive(false);
      return;
    default: return;
  }
}

void KXAnswerSlotPref::SetUpSlotPref(const std::string& inWord, bool isBlackBg, const std::string& inFullWord,
                                     KXAnswerSlotGrid* parent, bool coinWord, int idxIn) {
  particleCallback->SetParticleCallback(ACTION(*this, OnParticleSystemStopped));
  RegisterGameEvents({GameEventType::AnswerSlotPrefOff, GameEventType::AnswerSlotPrefAppear,
                      GameEventType::CheckAnswer_Success});
  idx = idxIn;
  word = inWord;
  fullWord = inFullWord;
  parentGrid = parent;
  isCoinWord = coinWord;

  // The text is set although the letter stays hidden, because ShotHint only activates it and the
  // row clones it.
  SetWord(inWord);
  wordLb->SetActive(false);
  coinIcon->SetActive(coinWord);
  bgSpriteBlack->color.a = bgSpriteWhite->color.a = 0;
  bgSpriteBlack->SetEnabled(isBlackBg);
  bgSpriteWhite->SetEnabled(!isBlackBg);
}

void KXAnswerSlotPref::PlayAppearAnim() {
  bgSpriteBlack->color.a = bgSpriteWhite->color.a = Game().isTutorialPlaying ? 1 : kCellOpacity;
  // The cells of a row that was found before are inactive: they get their opacity but no
  // animation.
  if (animator->IsActiveAndEnabled()) animator->Restart(AnimState(E_Anim::Answer_slot_appear));
}

void KXAnswerSlotPref::SetWord(const std::string& letter) { wordLb->SetText(ToUpper(letter)); }

void KXAnswerSlotPref::SetShown() { isShowed = true; }

void KXAnswerSlotPref::ShotHint() {
  HideCoin();
  PlaySound(E_SESound::SE_gameplay_21);
  hintEffect->SetActive(true);
  wordLb->SetActive(true);
  isShowed = true;
}

void KXAnswerSlotPref::hideHint() {
  if (!GetNode().ActiveInHierarchy()) return;
  wordLb->SetActive(false);
  isShowed = false;
}

void KXAnswerSlotPref::HideCoin() { coinIcon->SetActive(false); }

void KXAnswerSlotPref::RepositionTable() { SendGameEvent(GameEventType::AnswerSlotGridReposition); }

void KXAnswerSlotPref::OnParticleSystemStopped() { hintEffect->SetActive(false); }

void KXAnswerSlotPref::WhenCorrentThisAnswer(GameEvent& ge) {
  // The event is rewound before and after reading, so the word is read from the start whatever was
  // read earlier, and the next reader can do the same.
  ge.Reset();
  const std::string found = ge.ReadString();
  ge.Reset();
  if (!isCoinWord || !EqualsIgnoreCase(found, fullWord)) return;
  HideCoin();
  // The delay grows with the index, so the coins leave one after another: index 0 waits for
  // nothing, index 3 for three steps. At time scale 2 a step is half its base.
  const float step =
      Logic().goldAnimController.waitTimeBetweenGold_gAnim / std::max(Time::Scale(), kSlowestTimeScale);
  Invoke(step * idx, ACTION(*this, AddCoin));
}

void KXAnswerSlotPref::AddCoin() {
  // Each cell pays 1 gold, so a coin word of 5 letters pays 5. The gold is added before the coin
  // is loaded, so a null coin costs only the flight.
  Player().AddItemType(E_ItemType::Gold, 1, false, true);
  if (Node* coin = LoadManager::Instance().Load_GameObject_DirectSet(E_PrefabName::GoldPref)) {
    coin->SetActive(true);
    coin->Get<QFGoldPref>()->StartFlight(GetNode());
  }
}

}  // namespace palvoro
