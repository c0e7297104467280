/*
 * Passes vibration requests to one motor kept for the run, trimmed to what that motor reports it
 * can do. The vibrating calls go through CanVibrate, which sets up the desktop motor if no other
 * was given, and adjust or refuse the request before cancelling what is running. The traits are
 * read once, at set-up, and later decisions rest on that copy. Until then the queries answer with
 * the defaults of Traits: no motor, API level 1.
 */
#include "core/vibration/vibration_for_android.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/scene/singleton.h"
#include "platform/log.h"

namespace palvoro {
namespace {

using Level = VibrationForAndroid::logLevel;
constexpr int kFull = Vibrator::kFullAmplitude;

struct VibrationState {
  std::unique_ptr<Vibrator> vibrator;
  Vibrator::Traits traits;
  Level logLevel = Level::Disabled;
};

VibrationState& State() { return PerRun<VibrationState>(); }

void Info(const std::string& line) {
  if (State().logLevel != Level::Disabled) LogDebug(line);
}

// Needs the Warning level, whereas Info's lines appear at both Info and Warning.
void Warn(const std::string& line) {
  if (State().logLevel == Level::Warning) LogWarning(line);
}

// Must come before the other checks of a vibrating call, because the traits say "no motor" until
// Initialize has filled them.
bool CanVibrate(const std::string& call) {
  VibrationForAndroid::Initialize();
  if (!VibrationForAndroid::HasVibrator()) Warn(call + ": Device doesn't have Vibrator");
  return VibrationForAndroid::HasVibrator();
}

bool HasEffects() { return State().traits.apiLevel >= Vibrator::kEffectsApiLevel; }

}  // namespace

void VibrationForAndroid::Initialize(std::unique_ptr<Vibrator> vibrator) {
  VibrationState& state = State();
  // A motor passed in later is dropped here and destroyed with the parameter.
  if (state.vibrator) return;
  if (!vibrator) vibrator = MakeDesktopVibrator();
  state.traits = vibrator->Describe();
  // HasEffects reads the stored traits, so they have to be assigned first. Below API level 26 the
  // default becomes 255; from there on it is held to 1 to 255, so replacing a 0 with it cannot
  // give 0 again.
  state.traits.defaultAmplitude = HasEffects() ? std::clamp(state.traits.defaultAmplitude, 1, kFull) : kFull;
  state.vibrator = std::move(vibrator);
  Info("Vibration component initialized");
}

void VibrationForAndroid::SetLogLevel(logLevel level) { State().logLevel = level; }

void VibrationForAndroid::Vibrate(int64_t milliseconds, int amplitude, bool cancel) {
  const auto call = [&] { return fmt::format("Vibrate ({}, {}, {})", milliseconds, amplitude, cancel); };
  if (!CanVibrate(call())) return;
  if (cancel) Cancel();

  // Both -1 and 300 become 255, while 0 stays until it is swapped for the default below.
  amplitude = amplitude < 0 ? kFull : std::min(amplitude, kFull);
  if (HasEffects() && !HasAmplitudeControl() && amplitude < kFull)
    Warn(call() + ": Device doesn't have Amplitude Control, but Amplitude was set");
  if (amplitude == 0) amplitude = GetDefaultAmplitude();
  State().vibrator->OneShot(milliseconds, HasAmplitudeControl() ? amplitude : kFull);
  Info(call() + (HasEffects() ? ": Effect called" : ": Legacy called"));
}

void VibrationForAndroid::Vibrate(const std::vector<int64_t>& pattern, std::vector<int> amplitudes,
                                  int repeat, bool cancel) {
  const std::string call =
      fmt::format("Vibrate (({}), ({}), {}, {})", fmt::join(pattern, ", "),
                  amplitudes.empty() ? "null" : fmt::to_string(fmt::join(amplitudes, ", ")), repeat, cancel);
  if (!CanVibrate(call)) return;
  if (!amplitudes.empty() && amplitudes.size() != pattern.size()) {
    Warn(call + ": Length of Amplitudes array is not equal to Pattern array. Amplitudes will be ignored.");
    amplitudes.clear();
  }
  if (!amplitudes.empty() && !HasAmplitudeControl()) {
    if (HasEffects()) Warn(call + ": Device doesn't have Amplitude Control, but Amplitudes was set");
    amplitudes.clear();
  }
  for (int& amplitude : amplitudes) amplitude = std::clamp(amplitude, 1, kFull);

  if (cancel) Cancel();
  State().vibrator->Waveform(pattern, amplitudes, repeat);
  if (!amplitudes.empty())
    Info(call + ": Effect with amplitudes called");
  else
    Info(call + (HasEffects() ? ": Effect called" : ": Legacy called"));
}

void VibrationForAndroid::VibratePredefined(int effect, bool cancel) {
  const std::string call = fmt::format("VibratePredefined ({})", effect);
  if (!CanVibrate(call)) return;
  // Refused before Cancel, so an unsupported effect leaves a running vibration alone. The desktop
  // motor, at level 26, ends here.
  if (GetApiLevel() < Vibrator::kPredefinedApiLevel)
    return Warn(call + ": Device doesn't support Predefined Effects (Api Level >= 29)");
  if (cancel) Cancel();
  State().vibrator->Predefined(effect);
  Info(call + ": Predefined effect called");
}

void VibrationForAndroid::Cancel() {
  // Also protects the motor pointer, which is null before Initialize, when hasMotor is still
  // false.
  if (!HasVibrator()) return;
  State().vibrator->Cancel();
  Info("Cancel (): Called");
}

bool VibrationForAndroid::HasVibrator() { return State().traits.hasMotor; }

bool VibrationForAndroid::HasAmplitudeControl() {
  return HasVibrator() && HasEffects() && State().traits.hasAmplitudeControl;
}

int VibrationForAndroid::GetApiLevel() { return State().traits.apiLevel; }

int VibrationForAndroid::GetDefaultAmplitude() { return State().traits.defaultAmplitude; }

const Vibrator::PredefinedEffects& VibrationForAndroid::PredefinedEffect() { return State().traits.effects; }

std::vector<int64_t> VibrationForAndroid::ParsePattern(std::string_view text) {
  std::vector<int64_t> pattern;
  if (text.empty()) return pattern;
  // A bad step becomes 0 instead of being left out, since a motor tells off from on by position:
  // without its leading 0, "0,50" would turn from a pulse into a pause.
  for (const std::string& step : Split(text, ',')) pattern.push_back(std::max(ParseInt(step).value_or(0), 0));
  return pattern;
}

}  // namespace palvoro
