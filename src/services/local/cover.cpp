/*
 * Puts a service's screen on top of the game, springs it in, and keeps its back action uppermost.
 */
#include "services/local/cover.h"

#include "core/events/game_event_handler.h"
#include "core/game/game_manager.h"
#include "engine/anim/tween.h"
#include "engine/draw/drawable.h"
#include "kit/motion.h"

namespace palvoro {
namespace {

constexpr int kRenderQueue = 9500;
constexpr float kStartScale = 0.8f;

}  // namespace

void Cover::OnCreate() {
  auto& panel = GetNode().GetOrAdd<Panel>();
  GameEventHandler::SetPanel(kRenderQueue, panel);
  panel.sortingLayer = SortingLayer::TopUI;
  Game().AddBackButtonEvent(ACTION(*this, Dismiss));

  GetNode().alpha = 0.1f;  // not quite nothing, which would let touches through
  // A cover may open while the time scale is 0; on game time it would stay at 0.1.
  FadeTo(*this, 1, kit::kMoveSeconds).ignoresTimeScale = true;
  card->SetScale(kStartScale);
  ScaleTo(*card, {1, 1}, kit::kMoveSeconds).With(Ease::OutBack).ignoresTimeScale = true;
}

void Cover::OnFrame() {
  const Action dismiss = ACTION(*this, Dismiss);
  // Removing first moves the action to the top instead of piling up another one each frame.
  Game().RemoveBackButtonEvent(dismiss);
  Game().AddBackButtonEvent(dismiss);
}

}  // namespace palvoro
