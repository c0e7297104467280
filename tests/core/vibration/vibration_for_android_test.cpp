/*
 * Runs one fixed series of vibration requests against recording motors of differing ability and
 * compares the calls that reach them. The last two tests use the desktop instead, which notes
 * plain durations.
 */
#include "core/vibration/vibration_for_android.h"
#include <fmt/format.h>

#include "support/game_fixture.h"

namespace palvoro {
namespace {

using Calls = std::vector<std::string>;

class Vibration : public GameFixture {
 protected:
  struct Motor : Vibrator {
    Motor(Traits traits, Calls& calls) : traits(traits), calls(calls) {}
    Traits Describe() const override { return traits; }
    void OneShot(int64_t time, int amplitude) override {
      calls.push_back(fmt::format("{} at {}", time, amplitude));
    }
    // Only the amplitudes are noted, so a wave without any reads "wave " with its trailing blank.
    void Waveform(const std::vector<int64_t>&, const std::vector<int>& amplitudes, int) override {
      calls.push_back(fmt::format("wave {}", fmt::join(amplitudes, " ")));
    }
    void Predefined(int) override { calls.push_back("effect"); }
    void Cancel() override { calls.push_back("cancel"); }

    Traits traits;
    Calls& calls;
  };

  Calls Exercise(Vibrator::Traits traits) {
    VibrationForAndroid::Initialize(std::make_unique<Motor>(traits, calls));
    // The true asks for a cancel first, hence the single "cancel" in the results.
    VibrationForAndroid::Vibrate(50, 128, true);
    VibrationForAndroid::Vibrate(50, 0);
    // Amplitudes are held between 1 and 255, so 0 and 300 arrive as 1 and 255. In the next call
    // one amplitude for two times doesn't match, and the wave goes out without any.
    VibrationForAndroid::Vibrate(std::vector<int64_t>{0, 50}, {0, 300});
    VibrationForAndroid::Vibrate(std::vector<int64_t>{0, 50}, {9});
    VibrationForAndroid::VibratePredefined(1);
    return calls;
  }

  Calls calls;
};

TEST_F(Vibration, AFullMotorGetsAmplitudesAndEffects) {
  // An amplitude of 0 means the motor's default, here 100.
  EXPECT_EQ(Exercise({29, true, true, 100}),
            (Calls{"cancel", "50 at 128", "50 at 100", "wave 1 255", "wave ", "effect"}));
}

TEST_F(Vibration, APlainMotorGetsWhatItCanDo) {
  // Without amplitude control each one-shot runs at 255, and the predefined effect is replaced by
  // a wave.
  EXPECT_EQ(Exercise({28, true, false}), (Calls{"cancel", "50 at 255", "50 at 255", "wave ", "wave "}));
}

TEST_F(Vibration, WithoutAMotorNothingHappens) { EXPECT_EQ(Exercise({29, false, true}), Calls{}); }

TEST_F(Vibration, TheDesktopRumblesForAPatternsTimeOn) {
  // Numbers alternate between off and on. The on times are 50, x, -5 and 20; the unreadable and
  // the negative one count as 0, which leaves 70.
  VibrationForAndroid::Vibrate(VibrationForAndroid::ParsePattern("7, 50, 9, x, 9, -5, 9, 20"));
  EXPECT_EQ(platform::NullDesktopOf(device).vibrations, std::vector{70});
}

TEST_F(Vibration, TheDesktopNotesOnlyTheLatestRumbles) {
  platform::NullDesktop& desktop = platform::NullDesktopOf(device);
  for (int milliseconds = 1; milliseconds <= 3 * static_cast<int>(desktop.kMostNoted); ++milliseconds)
    device.desktop->Vibrate(milliseconds);
  // Older notes may be dropped in bulk, so the size is only bounded. As the durations rise, the
  // last value and the sorted order show that the newest ones were kept.
  EXPECT_LE(desktop.vibrations.size(), desktop.kMostNoted);
  EXPECT_GE(desktop.vibrations.size(), desktop.kMostNoted / 2);
  EXPECT_EQ(desktop.vibrations.back(), 3 * static_cast<int>(desktop.kMostNoted));
  EXPECT_TRUE(std::ranges::is_sorted(desktop.vibrations));
}

}  // namespace
}  // namespace palvoro
