#include "platform/sdl/sdl_audio.h"

#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "platform/log.h"
#include "platform/owned.h"
#include "platform/sdl/sdl_subsystem.h"

namespace palvoro::platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
// Decoding a longer Ogg clip whole would hold up a frame, so it is streamed. The mixer has one stream.
constexpr double kLongestDecodedSeconds = 20;

class SdlChannel;

class SdlAudio final : public Audio {
 public:
  ~SdlAudio() override {
    if (opened) Mix_CloseAudio();
  }

  std::unique_ptr<AudioChannel> CreateChannel() override;
  void Suspend(bool suspend) override;

  SdlSubsystem subsystem{SDL_INIT_AUDIO};
  const bool opened =
      subsystem.started && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
  // Taken at once: what SDL does next, such as starting the sound system again, overwrites it.
  const std::string failure = opened ? "" : SDL_GetError();
  std::vector<SdlChannel*> channels;  // by the mixer's number for them; null where one is free
  SdlChannel* streaming = nullptr;
  bool suspended = false;
};

class SdlChannel final : public AudioChannel {
 public:
  SdlChannel(SdlAudio& audio, int number) : audio(audio), number(number) { audio.channels[number] = this; }
  ~SdlChannel() override {
    Stop();
    audio.channels[number] = nullptr;
  }

  void Play(std::shared_ptr<const AudioClip> next, float volume, bool loop) override {
    Stop();
    if (next != clip) Load(std::move(next));
    if (stream && audio.streaming) audio.streaming->Stop();
    if (stream) audio.streaming = this;
    SetVolume(volume);
    if (stream) Mix_PlayMusic(stream.get(), loop ? -1 : 1);
    if (samples) Mix_PlayChannel(number, samples.get(), loop ? -1 : 0);
    ApplyHold();
  }

  void Stop() override {
    paused = false;
    Mix_HaltChannel(number);
    if (!Streams()) return;
    Mix_HaltMusic();
    audio.streaming = nullptr;
  }

  void Pause() override {
    paused = paused || IsPlaying();
    ApplyHold();
  }

  void Resume() override {
    paused = false;
    ApplyHold();
  }

  void SetVolume(float volume) override {
    const int level = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
    Streams() ? Mix_VolumeMusic(level) : Mix_Volume(number, level);
  }

  bool IsPlaying() const override {
    return !paused && (Streams() ? Mix_PlayingMusic() : Mix_Playing(number));
  }
  bool IsPaused() const override { return paused; }

  void ApplyHold() {
    if (paused || audio.suspended) {
      Streams() ? Mix_PauseMusic() : Mix_Pause(number);
    } else {
      Streams() ? Mix_ResumeMusic() : Mix_Resume(number);
    }
  }

 private:
  bool Streams() const { return audio.streaming == this; }

  void Load(std::shared_ptr<const AudioClip> next) {
    stream.reset();
    samples.reset();
    clip = std::move(next);
    if (!clip) return;
    SDL_RWops* source = SDL_RWFromConstMem(clip->bytes.data(), static_cast<int>(clip->bytes.size()));
    if (clip->seconds > kLongestDecodedSeconds && clip->bytes.starts_with("OggS")) {
      stream.reset(Mix_LoadMUS_RW(source, true));
    } else {
      samples.reset(Mix_LoadWAV_RW(source, true));
    }
    if (!stream && !samples) LogWarning(fmt::format("A sound cannot be played: {}", SDL_GetError()));
  }

  SdlAudio& audio;
  const int number;
  std::shared_ptr<const AudioClip> clip;  // kept decoded, as a channel mostly plays the same one again
  Owned<Mix_Chunk, Mix_FreeChunk> samples;
  Owned<Mix_Music, Mix_FreeMusic> stream;
  bool paused = false;
};

std::unique_ptr<AudioChannel> SdlAudio::CreateChannel() {
  const int number = static_cast<int>(std::ranges::find(channels, nullptr) - channels.begin());
  if (number == std::ssize(channels)) {
    channels.push_back(nullptr);
    Mix_AllocateChannels(number + 1);
  }
  return std::make_unique<SdlChannel>(*this, number);
}

void SdlAudio::Suspend(bool suspend) {
  suspended = suspend;
  for (SdlChannel* channel : channels) {
    if (channel) channel->ApplyHold();
  }
}

}  // namespace

std::shared_ptr<const AudioClip> ConvertedForPlaying(std::shared_ptr<const AudioClip> clip) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (!clip || !clip->bytes.starts_with("RIFF") || Mix_QuerySpec(&rate, &format, &channels) == 0 ||
      format != AUDIO_S16LSB)
    return clip;
  const Owned<Mix_Chunk, Mix_FreeChunk> converted(
      Mix_LoadWAV_RW(SDL_RWFromConstMem(clip->bytes.data(), static_cast<int>(clip->bytes.size())), true));
  if (!converted) return clip;
  return AudioClipFromPcm({reinterpret_cast<const char*>(converted->abuf), converted->alen}, rate, channels);
}

std::unique_ptr<Audio> OpenSdlAudio() {
  auto audio = std::make_unique<SdlAudio>();
  if (audio->opened) return audio;
  // Closing the sound system waits for the thread with which it watches for devices to wake, a tenth of a
  // second; that wait is left for the end of the run rather than put in the way of the start.
  static const SdlSubsystem kept(SDL_INIT_AUDIO);
  const std::string& reason = audio->failure;
  LogWarning(reason.empty()
                 ? "There is no sound device, so the game plays in silence."
                 : fmt::format("There is no sound device, so the game plays in silence ({}).", reason));
  return nullptr;
}

}  // namespace palvoro::platform
