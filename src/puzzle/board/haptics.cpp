/*
 * Gives the board a single tick or a patterned buzz, and neither when the player has vibration
 * switched off.
 */
#include "puzzle/board/haptics.h"

#include "core/vibration/vibration_for_android.h"
#include "player/user_data_manager.h"

namespace palvoro::IOSTaptic {
namespace {

constexpr int kTickMilliseconds = 50;
constexpr int kAmplitude = 128;
constexpr char kBuzzPattern[] = "0, 50, 50, 50, 50, 50";

}  // namespace

void BlockSuccess() {
  if (Player().GetVibeOn()) VibrationForAndroid::Vibrate(kTickMilliseconds, kAmplitude, true);
}

void BlockWrongAnswer() {
  if (!Player().GetVibeOn()) return;
  const auto pattern = VibrationForAndroid::ParsePattern(kBuzzPattern);
  // The amplitudes are counted from the parsed pattern, so both lists stay equally long if the
  // pattern is changed.
  VibrationForAndroid::Vibrate(pattern, std::vector<int>(pattern.size(), kAmplitude), -1, true);
}

bool iPhone6s(std::string_view deviceModel) {
  return deviceModel == "iPhone8,1" || deviceModel == "iPhone8,2";
}

}  // namespace palvoro::IOSTaptic
