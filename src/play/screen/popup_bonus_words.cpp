/*
 * Fills the bonus word panel from three game events, which list the words, clear the rows and lay
 * them out again. ShowWords adds to the rows already in the table, so the clearing event has to
 * come before a new list. The progress bar takes no part in the events and changes on a call to
 * SetProgress.
 */
#include "play/screen/popup_bonus_words.h"

#include "core/loading/load_manager.h"
#include "core/sound/play_sound.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "play/screen/hint_button.h"
#include "player/user_data_manager.h"
#include "puzzle/answers/bonus_word_slot.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {

void QFPopupBonusWords::RegisterEvent() {
  using enum GameEventType;
  RegisterGameEvents({SetBonusWordsToPopup, ClearBonusWordObjList, RepositionBonusWordsTable});
}

void QFPopupBonusWords::HandleGameEvent(GameEvent& ge) {
  switch (ge.eventType) {
    case GameEventType::SetBonusWordsToPopup: return ShowWords(ge);
    case GameEventType::ClearBonusWordObjList: return table->GetNode().DestroyChildren();
    // RepositionBonusWordsTable ends up here, and so would an event newly registered without a
    // case of its own.
    default: return table->Reposition();
  }
}

void QFPopupBonusWords::ShowWords(GameEvent& list) {
  // The event is read in sequence: the count first, then that many words.
  const int count = list.ReadInt();
  const int stage = Logic().CurStage();
  for (int i = 0; i < count; ++i) {
    const std::string word = list.ReadString();
    // A word already found on an earlier clear of the stage paid nothing this time.
    constexpr int kNotSavedBefore = 2;
    if (auto* row = LoadItem<QFBonusWordSlotpref>(E_PrefabName::BonusWordSlotPref, *table))
      row->Init(word, Player().IsHaveBonusWord(stage, word) == kNotSavedBefore);
  }
  emptyNote->SetActive(count == 0);
  // The rows are laid out before the scroll position is reset, so that the reset works on the new
  // list.
  table->Reposition();
  scrollView->ResetPosition();
}

void QFPopupBonusWords::SetProgress() {
  const int count = Player().BonusWordCount();
  bonusProgressBar->SetValue(static_cast<float>(count) / BonusButton::kWordsPerReward);
  progressLb->SetText(fmt::format("{}/{}", count, BonusButton::kWordsPerReward));
}

void QFPopupBonusWords::OnClick_CloseBtn() {
  PlaySound(E_SESound::SE_all_8);
  SendGameEvent(GameEventType::BonusWordsPopupClose);
}

}  // namespace palvoro
