/*
 * Builds the wheel, its letter buttons and its lines, and fills in the fields and callbacks
 * through which QFBtnTable and WordButton work.
 */
#include "kit/kit.h"
#include "puzzle/wheel/btn_table.h"
#include "puzzle/wheel/word_button.h"

namespace palvoro {

void BuildBtnTable(Node& root) {
  auto& wheel = root.Add<QFBtnTable>();
  wheel.mainPanel = root.Add<Panel>();
  kit::Image(root, "circle", {}, {470, 470}, kit::kNight.WithAlpha(0.55f));
  wheel.tableObj = root.AddChild("Lines");
  // The index of an anchor is its E_BtnDir value. Positions come later, from SetBtnLocation.
  for (auto& anchor : wheel.wordBtnArr) anchor = root.AddChild("Anchor");

  // A finger that spells the first stage's word.
  Node& finger = kit::Image(root, "finger", {20, -58});
  // The stops are the places of the ring for three letters, in the order C, A, R as RefBtnWord
  // deals them. Changing that ring or that deal means changing these too.
  wheel.tutorialAnimation = finger.Add<Animator>().Add(
      Clip(QFBtnTable::kTutorialState, 2)
          .Offset(finger, {{0.2f, {0, 140}}, {0.9f, {-122, -80}}, {1.6f, {122, -80}}})
          .Looping());
}

void BuildWordBtnPref(Node& root) {
  auto& button = root.Add<WordButton>();
  button.backGround = kit::Image(root, "round_blue", {0, -4}, {112, 112});
  button.btnLabel = kit::FreeText(root, {}, kit::kTitle.Sized(64).In(kWhite));
  // The tween sits on the label's node, so the letter travels while the background and the
  // collider stay in place.
  button.tweenTransform = button.btnLabel->GetNode().Add<TweenTransform>();
  button.tweenTransform->duration = 0.3f;
  button.tweenTransform->onFinished = ACTION(button, OnFinishedEnd);

  auto& collider = root.Add<BoxCollider>(Vec2(100, 100));
  collider.onDragStart = ACTION(button, OnDragStart_WordBtn);
  collider.onDragOver = ACTION(button, OnDragOver_WordBtn);
  collider.onDragEnd = ACTION(button, OnDragEnd_WordBtn);
}

// LastLine looks for the Polyline on the line's own node, so it belongs on the root.
void BuildLineRender(Node& root) { root.Add<Polyline>().width = 16; }

}  // namespace palvoro
