/*
 * Checks how sound clips are measured and played, first on the silent test device and then through
 * SDL with its dummy driver, which needs no sound hardware. On the test device a virtual clock
 * decides when a clip has ended, so long stretches pass at once. The SDL tests look at many
 * channels together and at the conversion of clips to the device's format.
 */
#include <gtest/gtest.h>

#include "platform/sdl/sdl_audio.h"
#include "support/test_device.h"

namespace palvoro::platform {
namespace {

// A sample takes 2 bytes at 16,000 samples a second, so two seconds of silence come to 64,000
// bytes.
std::shared_ptr<const AudioClip> Silence(int seconds) {
  return AudioClipFromPcm(std::string(2 * 16'000 * seconds, '\0'), 16'000);
}

TEST(AudioClip, KnowsItsLengthOrIsRefused) {
  std::string wav(Silence(2)->bytes);
  EXPECT_EQ(AudioClipFromBytes(wav)->seconds, 2);
  // Bytes 40 to 43 hold the size of the data in this header. The claim is far larger than what
  // follows, so the length must come from the bytes that are there.
  wav.replace(40, 4, "\xFF\xFF\xFF\x7F");  // the length that a streaming writer claims
  EXPECT_EQ(AudioClipFromBytes(wav)->seconds, 2);
  // An Ogg beginning with nothing after it, a header cut off at 30 bytes and plain text are all
  // refused with null.
  for (const std::string& bytes : {std::string("OggS\x01vorbis"), wav.substr(0, 30), std::string("<html>")}) {
    EXPECT_EQ(AudioClipFromBytes(bytes), nullptr);
  }
}

TEST(NullAudio, PlaysForTheLengthOfTheClipLessItsPauses) {
  Device device = MakeTestDevice();
  const auto channel = device.audio->CreateChannel();
  const auto playingAfter = [&](double seconds) {
    VirtualClockOf(device).Advance(seconds);
    return channel->IsPlaying();
  };
  channel->Play(Silence(2));
  EXPECT_TRUE(playingAfter(1));
  channel->Pause();
  // The ten paused seconds do not count. The clip has played 1 second before them, 1.9 after the
  // next step and 2.1 after the last, when its 2 seconds are over.
  EXPECT_FALSE(playingAfter(10));
  channel->Resume();
  EXPECT_TRUE(playingAfter(0.9));
  EXPECT_FALSE(playingAfter(0.2));
  channel->Play(Silence(1), 1, true);
  EXPECT_TRUE(playingAfter(1000));
}

TEST(SdlAudio, ChannelsAreIndependentAndASuspensionUndoesNoPause) {
  // SDL reads the driver's name when audio is opened, so it has to be set before that.
  setenv("SDL_AUDIODRIVER", "dummy", true);
  const auto audio = OpenSdlAudio();
  ASSERT_TRUE(audio);
  std::vector<std::unique_ptr<AudioChannel>> channels;
  for (int i = 0; i < 20; ++i) channels.emplace_back(audio->CreateChannel())->Play(Silence(1), 1, true);
  channels[0]->Pause();
  channels[1]->Stop();
  audio->Suspend(true);
  audio->Suspend(false);
  // Channel 0 was paused and channel 1 stopped before the suspension, and lifting it must not
  // start them again. The other 18 loop on.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(channels[i]->IsPlaying(), i > 1) << i;
  channels[0]->Resume();
  EXPECT_TRUE(channels[0]->IsPlaying());

  const auto music = LoadAudioClip(FindAssets() / "Sound/BGM/BGM_gameplay_2.ogg");
  EXPECT_NEAR(music->seconds, 90, 30);
  channels[1]->Play(music, 1, true);
  channels[0]->Stop();
  EXPECT_TRUE(channels[1]->IsPlaying()) << "long clips are streamed, apart from the other channels";
}

TEST(SdlAudio, AClipConvertedForPlayingHasTheDevicesFormatAndItsOwnLength) {
  EXPECT_EQ(ConvertedForPlaying(nullptr), nullptr);
  const auto clip = Silence(2);
  // The same pointer comes back, not a copy. This has to be checked before a device is opened
  // below.
  EXPECT_EQ(ConvertedForPlaying(clip), clip) << "with no device open, nothing to convert to";

  setenv("SDL_AUDIODRIVER", "dummy", true);
  const auto audio = OpenSdlAudio();
  ASSERT_TRUE(audio);
  const auto converted = ConvertedForPlaying(clip);
  const auto format = ReadWavFormat(converted->bytes);
  ASSERT_TRUE(format);
  EXPECT_EQ(format->sampleRate, 44'100);
  EXPECT_EQ(format->channels, 2);
  EXPECT_EQ(format->bitsPerSample, 16);
  // Changing the sample rate may round the number of samples, hence the small tolerance.
  EXPECT_NEAR(converted->seconds, 2, 0.01);
}

}  // namespace
}  // namespace palvoro::platform
