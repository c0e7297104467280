/*
 * Shows a star marker as open or closed, with a one-second sparkle when it opens after setup. Init
 * sets the state silently; later changes set IsOpened and then call UpdatePrefUIState(false).
 */
#include "meta/daily/dormant/star_progress_pref.h"

#include "kit/effects.h"
#include "kit/surfaces.h"
#include "kit/text.h"

namespace palvoro {

void QFStarProgressPref::Init(bool isOpen, int count) {
  IsOpened = isOpen;
  targetCount = count;
  UpdatePrefUIState(true);
}

void QFStarProgressPref::UpdatePrefUIState(bool isInit) {
  ableImage->SetActive(IsOpened);
  disableImage->SetActive(!IsOpened);
  countLabel->SetText(std::to_string(targetCount));
  // A marker that is already open at setup does not sparkle.
  if (IsOpened && !isInit) StartRoutine(StartParticleEffect());
}

Routine QFStarProgressPref::StartParticleEffect() {
  constexpr float kSparkleSeconds = 1;
  openParticle->SetActive(true);
  co_await Seconds(kSparkleSeconds);
  openParticle->SetActive(false);
}

void BuildStarProgressPref(Node& root) {
  auto& marker = root.Add<QFStarProgressPref>();
  marker.disableImage = kit::Image(root, "star_off", {}, {80, 80}).GetNode();
  // A child of the closed star, so the number disappears once the marker opens.
  marker.countLabel = kit::FreeText(*marker.disableImage, {0, -4}, kit::kSmall.OnScenery());
  marker.ableImage = kit::Hidden(kit::Image(root, "star_on", {}, {80, 80})).GetNode();
  marker.openParticle = kit::Hidden(kit::StarBurst(root, {})).GetNode();
}

}  // namespace palvoro
