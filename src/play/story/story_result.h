// The screen after a story stage: the chapter's photo, the line just earned, and the way to the next stage or
// back to the album. It is sent EnterInit with the cleared story stage's idx.
#pragma once

#include "core/time/date_time.h"
#include "play/story/story_controls.h"

namespace palvoro {

class QFStoryResult : public GameEventHandler {
 public:
  Handle<Label> titleLabel;
  Handle<Sprite> photoTexture;
  Handle<Label> descLabel;
  Handle<Label> remainTimeToRefresh;
  Handle<StoryControls> controls;

  void OnClickNextStory();
  void OnClickExit();

  void OnCreate() override { RegisterGameEvent(GameEventType::EnterInit); }
  void HandleGameEvent(GameEvent& ge) override;

 private:
  void EnterInit(int storyIdx);
  void SetUI(const StageRow& row);
  void UpdateRemainTime();
  void Leave();

  const PhotoRow* photo = nullptr;
  DateTime today;
};

void BuildStoryResult(Node& root);

}  // namespace palvoro
