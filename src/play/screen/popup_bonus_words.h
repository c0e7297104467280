// The panel that lists the bonus words found on this stage, over a bar towards the next reward. It is a part
// of the play screen, whose clips show and hide it.
#pragma once

#include "core/events/game_event_handler.h"
#include "engine/scene/node.h"

namespace palvoro {

class Animator;
class Label;
class Layout;
class ProgressBar;
class ScrollView;

class QFPopupBonusWords : public GameEventHandler {
 public:
  Handle<ScrollView> scrollView;
  Handle<Layout> table;
  Handle<Node> emptyNote;
  Handle<ProgressBar> bonusProgressBar;
  Handle<Label> progressLb;

  void RegisterEvent();
  void SetProgress();
  void OnClick_CloseBtn();
  void HandleGameEvent(GameEvent& ge) override;

 private:
  void ShowWords(GameEvent& list);
};

// Adds its two clips to the screen's animator, on that layer.
QFPopupBonusWords& BuildBonusWordsPanel(Node& parent, Animator& screenAnimator, int layer);

}  // namespace palvoro
