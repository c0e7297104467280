/*
 * Flies a coin from a start node to the gold icon, scaling it on the way, then plays a sound and
 * destroys it. The coin marked as last sends UpdateGold when it goes.
 */
#include "play/effects/gold_pref.h"

#include "core/popup/popup_manager.h"
#include "core/sound/play_sound.h"
#include "engine/anim/tween.h"
#include "kit/surfaces.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {

void QFGoldPref::StartFlight(const Node& start) {
  // The upper layer is the only one over every popup and the top bar.
  GameEventHandler::SetPanel(PopupManager::Instance().RenderQ() + 1, *currentPanel);
  currentPanel->sortingLayer = SortingLayer::TopUI;
  Node& coin = *this;
  coin.SetWorldPosition(start.WorldPosition());

  const auto& flight = Logic().goldAnimController;
  // Without a gold icon the coin stays where it started, but still scales and finishes normally.
  const Node& balance = Logic().GoldIconTransform ? *Logic().GoldIconTransform : start;
  ScaleTo(coin, Vec2(1, 1) * flight.minScale_gAnim, flight.duration_gAnim).With(flight.scaleEase_gAnim);
  MoveAlong(coin, {balance.WorldPosition()}, flight.duration_gAnim)
      .With(flight.transformEase_gAnim)
      .Then(ACTION(*this, OnFlightFinished));
}

void QFGoldPref::OnFlightFinished() {
  PlaySound(E_SESound::SE_all_12);
  GetNode().Destroy();
}

void QFGoldPref::OnDestroy() {
  // Sent on destruction and not at the end of the flight, so a coin removed on its way still
  // reports. Clearing the flag keeps it to one event.
  if (std::exchange(isLast, false)) SendGameEvent(GameEventType::UpdateGold);
}

void BuildGoldPref(Node& root) {
  root.Add<QFGoldPref>().currentPanel = root.Add<Panel>();
  kit::Image(root, "item_gold", {}, {84, 84});
}

}  // namespace palvoro
