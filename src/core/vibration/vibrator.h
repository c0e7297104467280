// A vibration motor, as a phone's system offers it. What it can do depends on the system's API level.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace palvoro {

class Vibrator {
 public:
  static constexpr int kEffectsApiLevel = 26;
  static constexpr int kPredefinedApiLevel = 29;
  static constexpr int kFullAmplitude = 255;

  struct PredefinedEffects {
    int EFFECT_CLICK = 0;
    int EFFECT_DOUBLE_CLICK = 0;
    int EFFECT_HEAVY_CLICK = 0;
    int EFFECT_TICK = 0;
  };
  struct Traits {
    int apiLevel = 1;
    bool hasMotor = false;
    bool hasAmplitudeControl = false;
    int defaultAmplitude = kFullAmplitude;
    PredefinedEffects effects;
  };

  virtual ~Vibrator() = default;

  virtual Traits Describe() const = 0;
  virtual void OneShot(int64_t milliseconds, int amplitude) = 0;
  // The pattern alternates off and on, in milliseconds. Amplitudes may be empty; repeat is -1 for once.
  virtual void Waveform(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes,
                        int repeat) = 0;
  virtual void Predefined(int effect) = 0;
  virtual void Cancel() = 0;
};

// The desktop's haptic device, which knows only how long to rumble.
std::unique_ptr<Vibrator> MakeDesktopVibrator();

}  // namespace palvoro
