/*
 * Keeps a tile's letter, cell and state, and turns each change into pictures, depths, clips and
 * events. Touches on a tile change its selection state and are reported with row and column on the
 * event bus, where the board picks them up. Hints pass through StartSlotPrefAnim, which records
 * the hint state as well as playing the clip. The word being spelled is not stored here but in the
 * logic manager, which all tiles share.
 */
#include "puzzle/board/game_slot_pref.h"

#include "core/events/game_event_subject.h"
#include "core/game/game_manager.h"
#include "core/sound/play_sound.h"
#include "core/tables/theme_table.h"
#include "engine/anim/animator.h"
#include "engine/anim/particles.h"
#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "puzzle/board/ui_animation.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

constexpr int kFloorDepth = 200;
constexpr int kDepthsPerRow = 4;

constexpr float kShakeReach = 20;
constexpr float kShakeLeg = 0.05f;
constexpr float kTwistDegrees = -15;
constexpr float kTwistLeg = 0.1f;

// Goes to `reach`, to its opposite and back to rest.
template <class Value>
void Swing(Node& node, Tween& (*tweenTo)(Node&, Value, float), Value reach, float leg) {
  // Each leg starts when the one before it ends, so a shake takes three legs of 0.05 seconds. The
  // last leg goes to zero, not to where the node began, so the node must rest at zero.
  tweenTo(node, reach, leg).Then([=, &node] {
    tweenTo(node, -reach, leg).Then([=, &node] { tweenTo(node, Value{}, leg); });
  });
}

}  // namespace

// The event goes out even if the value has not changed.
void GameSlotPref::SetOpened(bool opened) {
  m_opened = opened;
  SendGameEvent(GameEventType::GameSlotOpen);
}

const std::string& GameSlotPref::Word() const { return wordLabel->Text(); }

// Keeps the letter as given and shows it in upper case. The cover's label copies its text from the
// first label, so that one must be set before it. A tile that was blank or removed becomes usable
// again.
void GameSlotPref::SetWord(char32_t letter) {
  m_word = letter;
  wordLabel->SetText(ToUtf8(ToUpper(letter)));
  clickLabel->SetText(Word());
  SlotObjectOnOff(true);
  SetActive(true);
}

void GameSlotPref::SetYPos(int row) {
  m_row = row;
  // Row 3 starts at depth 200 + 3 * 4 = 212.
  SetTileDepth(kFloorDepth + row * kDepthsPerRow);
}

// The ink letter lies above the cover and its white letter, so a selected tile reads correctly
// only because the colour clips fade the ink letter out.
void GameSlotPref::SetTileDepth(int depth) {
  slot_FrontObj->depth = depth;
  slot_ClickObj->depth = depth + 2;
  clickLabel->depth = depth + 3;
  wordLabel->depth = depth + 4;
}

void GameSlotPref::SetTileDebug(const BoardChar& cell) {
  // Goes through SetYPos so that the drawing depth changes with the row.
  SetYPos(cell.yPos);
  xPos = cell.xPos;
  CallCount = cell.CallCount;
}

void GameSlotPref::SlotObjectOnOff(bool on) {
  m_isBlank = !on;
  gameSlotObj->SetActive(on);
  GetNode().Get<BoxCollider>()->SetEnabled(on);
}

void GameSlotPref::SetTileActive() { slot_FrontObj->SetActive(true); }

void GameSlotPref::SetBaseTileBG() {
  slot_FrontObj->SetPicture(Logic().stageTileColorText);
  slot_ClickObj->SetPicture(Logic().stageTileDragImgText);
}

void GameSlotPref::SetHintTileBG() { slot_FrontObj->SetPicture(Logic().stageTileHintColorText); }

void GameSlotPref::SetTileBG(const std::string& spriteName) {
  const auto& themes = DT_KX_Themes::GetThemeTableDict();
  // The table is searched by face picture, since its key is not known here. A face that no theme
  // uses gets the basic cover.
  const auto theme =
      std::ranges::find_if(themes, [&](const auto& each) { return each.second->tile_color == spriteName; });
  slot_FrontObj->SetPicture(spriteName);
  slot_ClickObj->SetPicture(theme == themes.end() ? "res_stone_choice" : theme->second->tile_drag_color);
}

// A selected tile keeps its pictures. Otherwise the hint colour wins over the stage's face, and
// during a tutorial an unhinted tile is left as it is.
void GameSlotPref::UpdateUIBySelect() {
  if (SlotSelectState == E_SlotSelect::selected) return;
  if (isHintOpen) {
    SetHintTileBG();
  } else if (!Game().isTutorialPlaying) {
    SetBaseTileBG();
  }
}

// Removal takes the last letter whichever tile asks for it, so letters must come off in reverse
// order. The answer is then joined anew from the whole list.
void GameSlotPref::UpdateAnswer(bool input) const {
  auto& letters = Logic().AnswerList;
  if (input) {
    letters.push_back(Word());
  } else if (!letters.empty()) {
    letters.pop_back();
  }
  Logic().SetAnswer(Join(letters, ""));
}

void GameSlotPref::StartSlotPrefAnim(E_Anim anim) {
  animator->Restart(AnimState(anim));
  if (anim != E_Anim::ingame_tile_skill) return;
  // Switched off first, so that the sparkle is activated afresh even if an earlier hint left it
  // on.
  hintParticleObj->SetActive(false);
  hintParticleObj->SetActive(true);
  // Must come before UpdateUIBySelect, which leaves a tile alone while it counts as selected.
  SlotSelectState = E_SlotSelect::hint;
  isHintOpen = true;
  UpdateUIBySelect();
}

void GameSlotPref::StartSlotPrefAnimWithWait(E_Anim anim, float time) {
  StartSlotPrefAnim(anim);
  // The logic runs the wait, so that the result is released even if the tile goes first.
  Logic().StartRoutine([](float seconds) -> Routine {
    // The wait is passed as a parameter and not captured: the lambda object is gone after this
    // statement, while the coroutine keeps its parameters across the suspension.
    Logic().WaitUntilAnimEnd = true;
    co_await RealSeconds(seconds);
    Logic().WaitUntilAnimEnd = false;
  }(time));
}

void GameSlotPref::ShowHint(bool animate) {
  IsHintDisplayed = true;
  if (animate) StartSlotPrefAnim(E_Anim::ingame_tile_skill);
}

// True means only that the routine has started. OpenHint looks at isHintShow again after the
// delay.
bool GameSlotPref::EnableHintOpen(float delay) {
  if (!isHintShow || isHintOpen) return false;
  StartRoutine(OpenHint(delay));
  return true;
}

Routine GameSlotPref::OpenHint(float delay) {
  if (delay > 0) co_await RealSeconds(delay);
  if (!isHintShow) co_return;  // the board has changed meanwhile
  PlaySound(E_SESound::SE_gameplay_21);
  StartSlotPrefAnim(E_Anim::ingame_tile_skill);
}

void GameSlotPref::CallBackAnim() {
  StartSlotPrefAnim(E_Anim::ingame_tile_fall);
  SendGameEvent(GameEventType::BlockMovingCount);
}

void GameSlotPref::StopSlotTweenAnim() {
  for (GameSlotPref* tile : Logic().SlotList)
    if (tile) tile->slot_FrontObj->depth = kFloorDepth;
}

// When both axes move, the vertical animation alone carries `finished`; the horizontal one just
// plays.
void GameSlotPref::Move(Vec2 from, Vec2 to, Callback finished, bool moveOnlyX) {
  KXUIAnimation* last = &KXUIAnimation::MovingX(GetNode(), from.x, to.x, kTileMoveSeconds);
  if (!moveOnlyX) {
    last->Play();
    last = &KXUIAnimation::MovingY(GetNode(), from.y, to.y, kTileMoveSeconds);
  }
  // The new callback is in place before the displaced one is called, so a callback that starts
  // another move finds the current one there.
  Call(std::exchange(last->OnAnimationFinished, std::move(finished)));
  last->Play();
}

void GameSlotPref::Shake(bool isHorizontal) {
  Swing(*slotObjForTween, MoveTo, isHorizontal ? Vec2(kShakeReach, 0) : Vec2(0, kShakeReach), kShakeLeg);
}

void GameSlotPref::Twist() { Swing(*slotObjForTween, RotateTo, kTwistDegrees, kTwistLeg); }

void GameSlotPref::OnDragStart_SlotPref() {
  if (SlotSelectState != E_SlotSelect::none) return;
  cantDragOver = true;
  SlotSelectState = E_SlotSelect::selected;
  // Row first, then column: the receiver reads the values in that order.
  SendGameEvent(GameEventType::SetSelectableSlot, m_row, xPos);
  UpdateAnswer(true);
  StartSlotPrefAnim(E_Anim::ingame_tile_click_color_appear);
  // Runs beside the colour clip because the two are on different layers.
  StartSlotPrefAnim(E_Anim::ingame_tile_click);
  animationPlaying = true;
}

void GameSlotPref::OnDragOver_SlotPref() {
  SlotSelectState = SlotSelectState == E_SlotSelect::none ? E_SlotSelect::selected : E_SlotSelect::none;
  SendGameEvent(GameEventType::SlotDragOver, m_row, xPos);
}

void GameSlotPref::OnDragEnd_SlotPref() { SendGameEvent(GameEventType::SlotDragEnd); }

void GameSlotPref_ParticleScale::OnStart() {
  // Hidden children are included because the hint sparkle is built switched off.
  for (ParticleSystem* particles : GetNode().GetAllInChildren<ParticleSystem>(Inactive::Include))
    particles->GetNode().SetScale(Logic().gameSlotSize);
}

}  // namespace palvoro
