/*
 * Applies values chosen by screen class to objects. OnCreate and the resolution event both end in
 * SetResolution, which each kind of component overrides. The one-target kinds first bring noAds up
 * to date and then pick the plain or the `_Ads` table in UpdateResolution.
 */
#include "core/fitting/resolution.h"

#include "core/game/game_manager.h"
#include "engine/runtime.h"
#include "player/user_data_manager.h"

namespace palvoro {

E_QFResolution QFResolution::Resolution() {
  // Kept for the whole run, so the event applies the same class again and does not measure the
  // screen anew. What can differ between two passes is noAds.
  auto& known = PerRun<std::optional<E_QFResolution>>();
  if (!known) {
    known = ScaleResolution();
    UpdateUiRootScale(*known);
  }
  return *known;
}

E_QFResolution QFResolution::ScaleResolution() {
  const Vec2 pixels = Screen::PixelSize();
  return AspectClassOf(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
}

void QFResolution::UpdateUiRootScale(E_QFResolution aspect) {
  // None and MAX have no height, and leave the logical height as it was.
  if (const auto height = UiHeightOf(aspect)) Screen::SetLogicalHeight(*height);
}

void QFResolution::OnCreate() {
  RegisterGameEvent(GameEventType::OneTarget_ResolutionNow);
  ResolutionNow();
}

QFSetResolution::QFSetResolution() {
  using enum E_QFResolution;
  // Classes not listed here, 16:9 among them, keep the 1 that the field starts with.
  targetScale[AspectRatio_4vs3] = QFCommon::VALUE_SCALE_RATIO_4_3;
  targetScale[AspectRatio_16vs10] = QFCommon::VALUE_SCALE_RATIO_16_10;
  targetScale[AspectRatio_18_5vs9] = QFCommon::VALUE_SCALE_RATIO_18_5_9;
  targetScale[AspectRatio_18vs9] = QFCommon::VALUE_SCALE_RATIO_18_9;
  targetScale[AspectRatio_19_5vs9] = QFCommon::VALUE_SCALE_RATIO_19_5_9;
  targetScale[AspectRatio_21_9vs9] = QFCommon::VALUE_SCALE_RATIO_21_9_9;
}

void QFSetResolution::SetResolution(E_QFResolution aspect) {
  for (Node* target : targetObject)
    if (target) target->SetScale(targetScale[aspect]);
}

void QFResolution_OneTarget::UpdateNOAd() {
  // The order matters: Game() is asked for its scene only once a GameManager is known to exist.
  // Without one, or on the title, the layout counts as free of ads, and since nothing resets the
  // flag, a component created there stays so.
  if (!GameManager::Exists() || Game().CurScene() == E_SceneState::Title || Player().GetRemoveAdState())
    noAds = true;
}

void QFResolution_OneTarget::SetResolution(E_QFResolution aspect) {
  UpdateNOAd();
  UpdateResolution(aspect);
}

void QFSetPosition_OneTarget::UpdateResolution(E_QFResolution aspect) {
  GetNode().position = (noAds ? position : position_Ads)[aspect];
}

void QFSetScale_OneTarget::UpdateResolution(E_QFResolution aspect) {
  GetNode().SetScale((noAds ? scale : scale_Ads)[aspect]);
}

void QFSetResolution_OneTarget::UpdateResolution(E_QFResolution aspect) {
  // Named with its class because this override replaces it; the base call does the scaling and the
  // next line the placing.
  QFSetScale_OneTarget::UpdateResolution(aspect);
  GetNode().position = (noAds ? position : position_Ads)[aspect];
}

}  // namespace palvoro
