/*
 * Flies a star to its counter and destroys it on arrival. StartFlight moves it by code and reports
 * only for the star marked isLast, while the transform tween on the same object ends in
 * OnFinishedTween, which reports for every star.
 */
#include "meta/daily/star_pref.h"

#include "core/popup/popup_manager.h"
#include "core/sound/play_sound.h"
#include "engine/anim/tween.h"
#include "kit/surfaces.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {

void QFStarPref::StartFlight(Node& start, Node& destination) {
  GameEventHandler::SetPanel(PopupManager::Instance().RenderQ() + 1, *currentPanel);
  Node& star = *this;
  star.SetWorldPosition(start.WorldPosition());

  const auto& flight = Logic().goldAnimController;
  // Shrinking and moving share one duration, so the star is smallest just as it lands.
  ScaleTo(star, Vec2(1, 1) * flight.minScale_gAnim, flight.duration_gAnim).With(flight.scaleEase_gAnim);
  MoveAlong(star, {destination.WorldPosition()}, flight.duration_gAnim)
      .With(flight.transformEase_gAnim)
      .Then(ACTION(*this, OnFlightFinished));
}

void QFStarPref::OnFlightFinished() {
  PlaySound(E_SESound::SE_all_12);
  // With several stars in flight, the sender must mark one as last, or neither event goes out.
  if (std::exchange(isLast, false)) {
    SendGameEvent(GameEventType::UpdateDailyStar);
    SendGameEvent(GameEventType::DailyPuzzleStar_MoveEnd);
  }
  GetNode().Destroy();
}

void QFStarPref::OnFinishedTween() {
  PlaySound(E_SESound::SE_all_12);
  SendGameEvent(GameEventType::UpdateDailyStar);
  GetNode().Destroy();
}

void BuildStarPref(Node& root) {
  auto& star = root.Add<QFStarPref>();
  star.currentPanel = root.Add<Panel>();
  root.Add<TweenTransform>().Then(ACTION(star, OnFinishedTween));
  kit::Image(root, "item_star", {}, {96, 96});
}

}  // namespace palvoro
