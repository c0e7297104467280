/*
 * Imitates playback by storing the clock time at which a clip would end and comparing it with the
 * present when asked. Nothing has to be updated in between, and the clock must outlive the audio
 * and its channels.
 */
#include "platform/null/null_audio.h"

#include <cmath>
#include <optional>

namespace palvoro::platform {
namespace {

class NullChannel final : public AudioChannel {
 public:
  explicit NullChannel(const Clock& clock) : clock(clock) {}

  void Play(std::shared_ptr<const AudioClip> clip, float, bool loop) override {
    Stop();
    // Without a clip the channel stays stopped. A loop never ends, and its remainder stays
    // infinite through a pause.
    if (clip) end = loop ? INFINITY : clock.RealSeconds() + clip->seconds;
  }
  void Stop() override {
    end = 0;
    leftAtPause.reset();
  }
  void Pause() override {
    // Pausing again keeps the first remainder. A 10 second clip paused at 4 has 6 left; resumed at
    // 20, it ends at 26.
    if (IsPlaying()) leftAtPause = end - clock.RealSeconds();
  }
  void Resume() override {
    if (leftAtPause) end = clock.RealSeconds() + *leftAtPause;
    leftAtPause.reset();
  }
  void SetVolume(float) override {}

  bool IsPlaying() const override { return !IsPaused() && clock.RealSeconds() < end; }
  bool IsPaused() const override { return leftAtPause.has_value(); }

 private:
  const Clock& clock;
  double end = 0;
  std::optional<double> leftAtPause;
};

class NullAudio final : public Audio {
 public:
  explicit NullAudio(const Clock& clock) : clock(clock) {}

  std::unique_ptr<AudioChannel> CreateChannel() override { return std::make_unique<NullChannel>(clock); }
  void Suspend(bool) override {}

 private:
  const Clock& clock;
};

}  // namespace

std::unique_ptr<Audio> MakeNullAudio(const Clock& clock) { return std::make_unique<NullAudio>(clock); }

}  // namespace palvoro::platform
