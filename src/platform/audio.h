// Sound: clips, and channels that play one clip at a time. A clip stays encoded until it is first played, and
// one loaded from a file stays in the file until then, so loading all of them at start-up costs next to
// nothing.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace palvoro::platform {

struct AudioClip {
  std::string_view bytes;  // an Ogg Vorbis or WAV file, held by `holder`
  double seconds = 0;      // its length
  std::shared_ptr<const void> holder;
};

// What the header of a WAV file says of its samples, up to the start of the samples themselves.
struct WavFormat {
  static constexpr int kPcm = 1;
  int encoding = 0;
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  double seconds = 0;  // as much as the file holds, if it claims more
};
// Nothing when the bytes are no WAV file or hold no samples.
std::optional<WavFormat> ReadWavFormat(std::string_view bytes);

// Each gives null for what is not a sound.
std::shared_ptr<const AudioClip> LoadAudioClip(const std::filesystem::path& file);
std::shared_ptr<const AudioClip> AudioClipFromBytes(std::string oggOrWav);
// 16-bit little-endian samples, the channels' in turn.
std::shared_ptr<const AudioClip> AudioClipFromPcm(std::string_view samples, int sampleRate, int channels = 1);
// A WAV clip as the sound device plays it, at its rate and in its format, so that playing it converts
// nothing: for a long clip that conversion takes several frames. Safe on any thread. Without a device, or
// for a clip of another kind, the clip as it was.
std::shared_ptr<const AudioClip> ConvertedForPlaying(std::shared_ptr<const AudioClip> clip);

// Falls silent when destroyed, which must happen before its Audio is.
class AudioChannel {
 public:
  virtual ~AudioChannel() = default;

  // From the start, in place of whatever the channel was playing. Volume runs from 0 to 1.
  virtual void Play(std::shared_ptr<const AudioClip> clip, float volume = 1, bool loop = false) = 0;
  virtual void Stop() = 0;
  virtual void Pause() = 0;
  // Goes on from where Pause left off; does nothing unless paused.
  virtual void Resume() = 0;
  virtual void SetVolume(float volume) = 0;

  // False while paused.
  virtual bool IsPlaying() const = 0;
  virtual bool IsPaused() const = 0;
};

class Audio {
 public:
  virtual ~Audio() = default;

  virtual std::unique_ptr<AudioChannel> CreateChannel() = 0;
  // Holds all sound while the game is minimised. The channels do not notice.
  virtual void Suspend(bool suspended) = 0;
};

}  // namespace palvoro::platform
