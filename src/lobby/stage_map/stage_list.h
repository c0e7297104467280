// The stage map: the journey's groups in a list, of which one at a time opens to show its ten stages. It is
// built once, and hidden when it is left; Init shows it again.
#pragma once

#include <map>

#include "engine/ui/scroll_view.h"
#include "lobby/stage_map/stage_slot_pref.h"
#include "lobby/top_bar/bar_pieces.h"

namespace palvoro {

class Animator;
class QFAnimationEvent;

class QFStageList : public GameEventHandler {
 public:
  static constexpr char kIdleState[] = "stagelist_idle";
  static constexpr char kDisappearState[] = "stagelist_disappear";

  Handle<TableLayout> table;
  Handle<ScrollView> scrollView;
  Handle<CenterOnChild> uICenterOnChild;
  Handle<Animator> mainAnimator;
  Handle<QFAnimationEvent> animEvent;
  Handle<InputGate> buttonGate;
  GoldButton gold;

  // Harmless twice.
  void InitializeSlot();
  void Init();
  void DestroyUI();

  void OnClickBack();
  void OnClickOption();
  void OnClickGold();
  void OnClickPassport();
  void OnClickStageTuto();

  void HandleGameEvent(GameEvent& ge) override;

 private:
  void RefreshSlot();
  void BringToTop(int idx);
  void OnFinished_stageListAppear();
  void OnFinished_stageListdisappearAnim();

  std::map<int, Handle<QFStageSlotPref>> stageSlotList;  // by their place on the map, from 1
};

void BuildStageMap(Node& root);
// The popup that explains the signs on the stage buttons.
void BuildStageMapKey(Node& root);

}  // namespace palvoro
