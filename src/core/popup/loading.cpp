/*
 * Sets up the overlay on creation: its panel gets a fixed render queue on the TopUI layer, and an
 * empty back-key handler is registered.
 */
#include "core/popup/loading.h"

#include "core/events/game_event_handler.h"
#include "core/game/game_manager.h"

namespace palvoro {
namespace {

constexpr int kOverlayRenderQueue = 9000;

}  // namespace

void QFLoading::OnCreate() {
  GameEventHandler::SetPanel(kOverlayRenderQueue, *panel);
  panel->sortingLayer = SortingLayer::TopUI;
  Game().AddBackButtonEvent(ACTION(*this, BackButtonClosePopup));
}

}  // namespace palvoro
