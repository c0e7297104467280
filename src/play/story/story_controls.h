// The way on through a chapter, as the album and the story's result both offer it: the day's remaining plays,
// the button to the next story stage and, when no play is left, an advertisement that gives one.
#pragma once

#include <array>

#include "core/events/game_event_handler.h"
#include "core/tables/stage_tables.h"

namespace palvoro {

class BoxCollider;
class Label;
class Layout;
class Sprite;

class StoryControls : public GameEventHandler {
 public:
  static constexpr int kPlaysPerDay = 3;

  std::array<Handle<Node>, kPlaysPerDay> storyRemainCountObj;
  Handle<Node> remainCountEffect;
  Handle<Label> remainCount;
  Handle<Node> nextBtn;
  Handle<Sprite> nextBtnPlate;
  Handle<Label> nextBtnLb;
  Handle<BoxCollider> nextBtnCol;
  Handle<Node> adBtn;
  Handle<Layout> btnTable;

  // With no stage there is no button to it. From now on the controls follow the number of plays.
  void Offer(const StageRow* stage);
  void EnterOfferedStage() const;
  void OnClickAD();

  void HandleGameEvent(GameEvent&) override { Refresh(); }

 private:
  void Refresh();
  Routine WatchForPlay();

  const StageRow* offered = nullptr;
};

// The plays are centred on `playsAt`, and the row of buttons on `buttonsAt`.
StoryControls& BuildStoryControls(Node& parent, Vec2 playsAt, Vec2 buttonsAt, Action onNext);
// A photo in a white frame; `size` is the photo's own.
Sprite& BuildFramedPhoto(Node& parent, Vec2 at, Vec2 size);

}  // namespace palvoro
