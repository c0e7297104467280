// A screen for the stages of a single group. Nothing leads here: the map opens its groups in place instead.
#pragma once

#include "core/events/game_event_handler.h"
#include "core/tables/stage_tables.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "lobby/top_bar/bar_pieces.h"

namespace palvoro {

class QFStageNumb : public GameEventHandler {
 public:
  Handle<Panel> mainPanel;
  Handle<Panel> topPanel;
  Handle<ScrollView> scrollView;
  Handle<GridLayout> table;
  Handle<Label> groupNameLb;
  GoldButton gold;

  // Takes the map's place.
  void Init(int inRenderQueue, const GroupRow& group);
  void DestroyUI();
  void OnClickClose();
  void OnClickOption();
  void OnClickGold();

  void HandleGameEvent(GameEvent&) override { DestroyUI(); }
};

// Marks an object as a grid of stages.
class QFStageGridPref : public Component {};

void BuildGroupScreen(Node& root);

}  // namespace palvoro
