// Vibrates as closely to what was asked as the device allows: amplitudes and effects that it cannot do are
// left out, and without a motor nothing happens. No set-up is needed.
#pragma once

#include <string_view>

#include "core/vibration/vibrator.h"

namespace palvoro {

class VibrationForAndroid {
 public:
  enum class logLevel { Disabled, Info, Warning };

  // The first call of a run decides which motor is used; by default it is the desktop's.
  static void Initialize(std::unique_ptr<Vibrator> vibrator = nullptr);
  static void SetLogLevel(logLevel level);

  // An amplitude of 0 is the device's default and -1 the strongest.
  static void Vibrate(int64_t milliseconds, int amplitude = 0, bool cancel = false);
  // Amplitudes are used only when there is one for each step of the pattern.
  static void Vibrate(const std::vector<int64_t>& pattern, std::vector<int> amplitudes = {}, int repeat = -1,
                      bool cancel = false);
  static void VibratePredefined(int effect, bool cancel = false);
  static void Cancel();

  static bool HasVibrator();
  static bool HasAmplitudeControl();
  static int GetApiLevel();
  static int GetDefaultAmplitude();
  static const Vibrator::PredefinedEffects& PredefinedEffect();

  // "0, 50, 50": whatever is negative or no number counts as 0.
  static std::vector<int64_t> ParsePattern(std::string_view text);
};

}  // namespace palvoro
