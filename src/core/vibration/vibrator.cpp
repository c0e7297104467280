#include "core/vibration/vibrator.h"

#include "engine/runtime.h"
#include "platform/device.h"

namespace palvoro {
namespace {

class DesktopVibrator final : public Vibrator {
 public:
  Traits Describe() const override { return {.apiLevel = kEffectsApiLevel, .hasMotor = true}; }

  void OneShot(int64_t milliseconds, int) override {
    Device().desktop->Vibrate(static_cast<int>(milliseconds));
  }

  // The pulses of a pattern are run together into one.
  void Waveform(const std::vector<int64_t>& pattern, const std::vector<int>&, int) override {
    int64_t timeOn = 0;
    for (size_t i = 1; i < pattern.size(); i += 2) timeOn += pattern[i];
    OneShot(timeOn, kFullAmplitude);
  }

  // Never asked for at this API level.
  void Predefined(int) override {}
  // A rumble always ends by itself, and the next one replaces it.
  void Cancel() override {}
};

}  // namespace

std::unique_ptr<Vibrator> MakeDesktopVibrator() { return std::make_unique<DesktopVibrator>(); }

}  // namespace palvoro
