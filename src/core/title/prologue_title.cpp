/*
 * Drives the prologue with one routine that waits on a flag, which HandleGameEvent sets when
 * Tutorial_End arrives. The event is therefore registered before the routine starts.
 */
#include "core/title/prologue_title.h"

#include "core/game/game_manager.h"
#include "engine/runtime.h"
#include "lobby/prologue/play_tuto_scene.h"
#include "player/user_data_manager.h"
#include "services/social/facebook_manager.h"

namespace palvoro {
namespace {

constexpr int kFirstPanelDepth = 10;
constexpr float kFadePerSecond = 0.5f;
constexpr float kPauseSeconds = 2;
constexpr char kPlayedPrologue[] = "A_PlayTuto";

}  // namespace

void QFTitle::OnCreate() {
  // Panels are numbered 10, 11, 12 and so on in the order found, which keeps them clear of the
  // title's splash at 0.
  int depth = kFirstPanelDepth;
  for (Panel* panel : FindUiPanelList(*this)) SetPanel(depth++, *panel);
}

void QFTitle::OnStart() {
  RegisterGameEvent(GameEventType::Tutorial_End);
  StartRoutine(RunPrologue());
}

void QFTitle::HandleGameEvent(GameEvent& ge) {
  tutoanim = ge.ReadBool();
  tutorialEnd = true;
  Game().isTutorialPlaying = false;
  tutoStarter->tutoScenesParent->SetActive(false);
}

Routine QFTitle::RunPrologue() {
  Game().isTutorialPlaying = true;
  co_await NextFrame();
  tutoStarter->StartTutorial();
  co_await Until([this] { return tutorialEnd; });

  Player().SetIsTutorialEnd(true);
  // Other players skip the fade and the pause and go straight on to the main scene.
  if (Player().tutoType == kPlayedPrologue) {
    FacebookManager::SendFaceBookLog(E_FBLogCustomEventName::user, "title_start", "", "", "10");
    if (tutoanim) co_await FadeOut();
    co_await RealSeconds(kPauseSeconds);
  }
  Player().isFirstAccount = static_cast<float>(Time::Real());
  Game().StartMainScene();
}

Routine QFTitle::FadeOut() {
  const Handle<Node> scene = tutoStarter->playTutoSceneParent;
  while (scene->alpha > 0) {
    co_await NextFrame();
    // At 0.5 a second a full fade takes two seconds; the maximum keeps the last step from going
    // below zero.
    scene->alpha = std::max(scene->alpha - Time::Delta() * kFadePerSecond, 0.0f);
  }
}

}  // namespace palvoro
