/*
 * Turns a drag across the letter wheel into an answer. The buttons share one path, held in the
 * WheelState and AnswerList reached through Logic(): each move adds a letter or takes the last one
 * back, and the joined letters become the answer. The end of the drag clears the path. Apart from
 * this, a tween moves letters between buttons and blocks input events until it has finished.
 */
#include "puzzle/wheel/word_button.h"

#include "core/events/game_event_subject.h"
#include "core/loading/load_manager.h"
#include "core/sound/play_sound.h"
#include "engine/anim/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {

void WordButton::Init(E_BtnDir inDirection, int inTotalWordCount) {
  Direction = inDirection;
  totalWordAnswerCount = inTotalWordCount;
  SetChosen(false);
}

const std::string& WordButton::Word() const { return btnLabel->Text(); }

void WordButton::SetWord(const std::string& letter) { btnLabel->SetText(letter); }

void WordButton::StartTween(Node& toTransform) {
  SendGameEvent(GameEventType::BlockUntilAnimEnd, true);
  tweenTransform->from = GetNode();
  tweenTransform->to = toTransform;
  tweenTransform->Restart();
}

void WordButton::OnFinishedEnd() {
  SendGameEvent(GameEventType::BlockUntilAnimEnd, false);
  SetWord(FromWord);
  btnLabel->GetNode().position = {};
}

void WordButton::OnDragStart_WordBtn() {
  if (!std::exchange(Logic().wheel.ButtonTableDragOn, true)) SetUI_OnDrag();
}

void WordButton::OnDragOver_WordBtn() {
  if (Logic().wheel.ButtonTableDragOn) SetUI_OnDrag();
}

// The word stays in LogicManager::Answer.
void WordButton::OnDragEnd_WordBtn() {
  WheelState& wheel = Logic().wheel;
  for (Node* line : wheel.drawedLineList) UnloadObject(line);
  for (const auto& button : wheel.prevWordBtn) button->SetChosen(false);
  // Keeps the button table and puts the other fields back to their defaults. It must follow the
  // loops above, which still need the lists.
  wheel = {wheel.m_btnTable};
  Logic().AnswerList.clear();
}

void WordButton::SetUI_OnDrag() {
  const auto& places = Logic().wheel.clickedBtnList;
  // With UP and then another button chosen, coming back to UP finds it second to last and drops
  // the other. A chosen button elsewhere in the path changes nothing.
  if (!AlreadyClicked) {
    Choose();
  } else if (places.size() >= 2 && places[places.size() - 2] == Direction) {
    StepBack();
  }
  Logic().SetAnswer(Join(Logic().AnswerList, ""));
}

void WordButton::Choose() {
  WheelState& wheel = Logic().wheel;
  Logic().AnswerList.push_back(Word());
  wheel.prevWordBtn.push_back(this);
  wheel.clickedBtnList.push_back(Direction);
  wheel.TableBtn = GetNode().WorldPosition();
  wheel.CreateLine = wheel.UpdateLine = wheel.clickedBtnList.size() < totalWordAnswerCount;
  wheel.ResolutionLine = !wheel.drawedLineList.empty();
  SetChosen(true);
  PlayClick();
  PlaySound(E_SESound::SE_gameplay_14);
}

// The finger has gone back to the letter before the last.
void WordButton::StepBack() const {
  WheelState& wheel = Logic().wheel;
  // Choose asks for no line once all the letters are taken. With 4 letters and 3 lines the sizes
  // differ, and no line may be removed.
  const bool lastLetterHasALine = wheel.drawedLineList.size() == wheel.clickedBtnList.size();
  if (lastLetterHasALine) {
    UnloadObject(wheel.drawedLineList.back().Get());
    wheel.drawedLineList.pop_back();
  }
  wheel.UpdateLine = true;
  // This runs on the button the finger came back to, so the one to unmark is the end of the list,
  // not this one.
  wheel.prevWordBtn.back()->SetChosen(false);
  wheel.prevWordBtn.pop_back();
  wheel.clickedBtnList.pop_back();
  Logic().AnswerList.pop_back();
  PlaySound(E_SESound::SE_gameplay_15);
}

void WordButton::SetChosen(bool chosen) {
  AlreadyClicked = chosen;
  backGround->SetActive(chosen);
}

}  // namespace palvoro
