/*
 * Deals the letters of a stage to a ring of buttons and draws the lines of a drag between them.
 * Init loads a button under every anchor, SetBtnLocation activates the anchors that the number of
 * letters needs, and RefBtnWord deals to the active ones, so they must run in that order. During a
 * drag, requests arrive as flags in the shared WheelState, and OnFrame carries them out. The last
 * entry of drawedLineList is the line being drawn; the earlier ones are left alone.
 */
#include "puzzle/wheel/btn_table.h"

#include "core/loading/load_manager.h"
#include "core/util/util.h"
#include "engine/anim/animator.h"
#include "engine/runtime.h"
#include "engine/ui/widget.h"
#include "puzzle/logic/logic_manager.h"
#include "puzzle/wheel/word_button.h"

namespace palvoro {
namespace {

constexpr int kTutorialRenderQueue = 9999;

struct Ring {
  float scale = 1;
  std::vector<std::pair<E_BtnDir, Vec2>> places;
};

// Each case must list as many places as there are letters, because RefBtnWord takes one letter for
// each active button. Other counts give no places, which leaves the wheel empty.
Ring RingOf(size_t letters) {
  using enum E_BtnDir;
  switch (letters) {
    case 3: return {1.2f, {{UP, {0, 140}}, {DOWNLEFT, {-122, -80}}, {DOWNRIGHT, {122, -80}}}};
    case 4: return {1.2f, {{UP, {0, 140}}, {LEFT, {-140, 0}}, {RIGHT, {140, 0}}, {DOWN, {0, -140}}}};
    case 5:
      return {1.14f,
              {{UP, {0, 150}},
               {UPLEFT, {-145, 42}},
               {UPRIGHT, {145, 42}},
               {DOWNLEFT, {-89, -125}},
               {DOWNRIGHT, {89, -125}}}};
    case 6:
      return {1,
              {{UP, {0, 150}},
               {DOWN, {0, -150}},
               {UPLEFT, {-135, 75}},
               {UPRIGHT, {135, 75}},
               {DOWNLEFT, {-135, -75}},
               {DOWNRIGHT, {135, -75}}}};
    case 7:
      return {0.88f,
              {{UP, {0, 159}},
               {UPLEFT, {-124, 101}},
               {UPRIGHT, {124, 101}},
               {LEFT, {-154, -30}},
               {RIGHT, {154, -30}},
               {DOWNLEFT, {-71, -142}},
               {DOWNRIGHT, {71, -142}}}};
    default: return {};
  }
}

Polyline* LastLine() {
  const auto& lines = Logic().wheel.drawedLineList;
  // The handle is tested as well as the list, since it may be empty. Callers must expect null.
  return lines.empty() || !lines.back() ? nullptr : lines.back()->Get<Polyline>();
}

}  // namespace

void QFBtnTable::OnCreate() {
  Logic().wheel.m_btnTable = this;
  originRenderQ = mainPanel->renderQueue;
  tutorialAnimation->SetActive(false);
}

void QFBtnTable::HandleGameEvent(GameEvent& ge) {
  // Init registers for just two events, so whatever is not the start is taken as the end and
  // restores the render queue saved in OnCreate.
  const bool starts = ge.eventType == GameEventType::Tutorial_ButtonTableAnimation;
  mainPanel->renderQueue = starts ? kTutorialRenderQueue : originRenderQ;
  tutorialAnimation->SetActive(starts);
  if (starts) tutorialAnimation->Restart(kTutorialState);
}

void QFBtnTable::Init() {
  RegisterGameEvents(
      {GameEventType::Tutorial_ButtonTableAnimation, GameEventType::Tutorial_ButtonTableAnimationEnd});
  m_btnStringList = Logic().WordAnswer(Logic().CurStage());
  m_wordBtnList.clear();
  // Forgetting the last deal lets the first one of the new stage come out in any order.
  tmpRand.clear();
  for (size_t place = 0; place < wordBtnArr.size(); ++place) {
    Node& anchor = *wordBtnArr[place];
    anchor.DestroyChildren();
    // All anchors start inactive, and SetBtnLocation turns on those in the ring.
    anchor.SetActive(false);
    m_wordBtnList.push_back(LoadItem<WordButton>(E_PrefabName::WordBtnPref, anchor));
    m_wordBtnList.back()->Init(static_cast<E_BtnDir>(place), static_cast<int>(m_btnStringList.size()));
  }
  SetBtnLocation();
  RefBtnWord(false);
}

void QFBtnTable::SetBtnLocation() {
  const Ring ring = RingOf(m_btnStringList.size());
  for (const auto& [place, position] : ring.places) {
    AnchorAt(place).position = position;
    AnchorAt(place).SetScale(ring.scale);
    AnchorAt(place).SetActive(true);
  }
}

void QFBtnTable::RefBtnWord(bool shuffle) {
  std::vector<WordButton*> buttons;
  for (WordButton* button : m_wordBtnList)
    if (AnchorAt(button->Direction).ActiveSelf()) buttons.push_back(button);
  // This also covers a stage without letters, for which front() in RandShuffleStringList would be
  // undefined.
  if (buttons.empty()) return;

  // The buttons are in the order of E_BtnDir, so C, R and A fall on UP, DOWNRIGHT and DOWNLEFT.
  // The tutorial's finger goes from UP to DOWNLEFT to DOWNRIGHT and so spells CAR.
  const std::vector<std::string> tutorialLetters{"C", "R", "A"};
  const bool isTutorial =
      Logic().CurStage() == 1 && std::ranges::is_permutation(m_btnStringList, tutorialLetters);
  const auto letters = isTutorial ? tutorialLetters : RandShuffleStringList();
  // Every button must know its new letter before the pairing below, which searches the others by
  // it.
  for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->FromWord = letters[i];

  std::vector<WordButton*> unpaired = buttons;
  for (WordButton* button : buttons) {
    // Finds the button that is dealt the letter this one still shows. If C, A, T is dealt anew as
    // T, C, A, the first button is paired with the second. A partner is used once, so equal
    // letters go to different buttons.
    const auto partner = std::ranges::find(unpaired, button->Word(), &WordButton::FromWord);
    if (shuffle && partner != unpaired.end()) {
      button->StartTween(**partner);
      unpaired.erase(partner);
    } else {
      button->SetWord(button->FromWord);
    }
  }
  if (isTutorial) {
    Tutorial_ButtonC = buttons[0]->GetNode();
    Tutorial_ButtonR = buttons[1]->GetNode();
    Tutorial_ButtonA = buttons[2]->GetNode();
  }
}

std::vector<std::string> QFBtnTable::RandShuffleStringList() {
  auto letters = m_btnStringList;
  // If all letters are equal, no other order exists and the loop would never end.
  const bool canDiffer = std::ranges::count(letters, letters.front()) < std::ssize(letters);
  do {
    QFUtil::Shuffle(letters);
  } while (canDiffer && letters == tmpRand);
  return tmpRand = letters;
}

void QFBtnTable::AllBtnRefresh() {
  for (WordButton* button : m_wordBtnList) button->AlreadyClicked = false;
}

void QFBtnTable::OnFrame() {
  WheelState& wheel = Logic().wheel;
  // Until a button has been chosen, the requests below stay set and wait.
  if (!wheel.TableBtn) return;
  // The old line is fixed before a new one is added, because both steps work on the last line. The
  // exchange clears each request, so it is served once, whereas UpdateLine stays on from frame to
  // frame.
  if (std::exchange(wheel.ResolutionLine, false)) ResolutionLine();
  if (std::exchange(wheel.CreateLine, false)) CreateLine(*wheel.TableBtn);
  if (Polyline* line = LastLine(); line && wheel.UpdateLine && Touch().held)
    line->points.back() = tableObj->ToLocal(Touch().position);
}

void QFBtnTable::CreateLine(Vec2 pos) {
  Polyline& line = *LoadItem<Polyline>(E_PrefabName::LineRender, *tableObj);
  // Both points start at the button; the first stays there and OnFrame moves the second with the
  // touch.
  line.points.assign(2, tableObj->ToLocal(pos));
  // A colour that cannot be parsed gives white. In a daily puzzle, or without a group, the line
  // keeps its own colour.
  if (const GroupRow* group = Logic().CurrentGroupData; group && !Logic().DailyPuzzle())
    line.color = Color::Parse(group->tilecolor).value_or(kWhite);
  Logic().wheel.drawedLineList.push_back(line.GetNode());
}

void QFBtnTable::ResolutionLine() {
  const auto& places = Logic().wheel.clickedBtnList;
  Polyline* line = LastLine();
  if (!line || places.size() < 2) return;
  const auto pointAt = [this](E_BtnDir place) { return tableObj->ToLocal(AnchorAt(place).WorldPosition()); };
  // The end leaves the touch position and snaps to the anchor of the button chosen last.
  line->points = {pointAt(places[places.size() - 2]), pointAt(places.back())};
}

}  // namespace palvoro
