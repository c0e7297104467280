/*
 * Makes AudioClips from files, encoded bytes or raw samples, reading only as much as it takes to
 * learn the length. Seconds picks the Ogg or the WAV reader by the first four bytes, and a length
 * of 0 makes the caller return null. Raw samples are wrapped in a WAV header first and then go the
 * same way as other bytes. A clip's view points into memory that its holder keeps alive.
 */
#include "platform/audio.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/files.h"

namespace palvoro::platform {
namespace {

// 0 beyond the end.
uint64_t LittleEndian(std::string_view bytes, size_t at, size_t size) {
  // Compared by subtraction, since at + size could wrap around for a huge position.
  if (at > bytes.size() || bytes.size() - at < size) return 0;
  // Runs from the last byte down, because the lowest comes first: 44 AC 00 00 gives 0xAC44, which
  // is 44100.
  uint64_t value = 0;
  while (size > 0) value = value << 8 | static_cast<uint8_t>(bytes[at + --size]);
  return value;
}

std::string Bytes(uint64_t value, size_t size) {
  std::string bytes;
  for (; bytes.size() < size; value >>= 8) bytes += static_cast<char>(value & 0xFF);
  return bytes;
}

// The first packet holds the sample rate, and the last page the number of samples up to its end.
double OggSeconds(std::string_view bytes) {
  const size_t firstPacket = bytes.find("\x01vorbis");
  if (firstPacket == std::string_view::npos) return 0;
  // The marker takes 7 bytes, the version 4 and the channel count 1, which puts the rate 12 bytes
  // in.
  const double rate = LittleEndian(bytes, firstPacket + 12, 4);
  // A page's sample position lies 6 bytes after the start of its OggS mark. 441000 samples at a
  // rate of 44100 make 10 seconds.
  return rate > 0 ? LittleEndian(bytes, bytes.rfind("OggS") + 6, 8) / rate : 0;
}

double WavSeconds(std::string_view bytes) {
  const auto format = ReadWavFormat(bytes);
  return format ? format->seconds : 0;
}

double Seconds(std::string_view oggOrWav) {
  return oggOrWav.starts_with("OggS")   ? OggSeconds(oggOrWav)
         : oggOrWav.starts_with("RIFF") ? WavSeconds(oggOrWav)
                                        : 0;
}

}  // namespace

std::optional<WavFormat> ReadWavFormat(std::string_view bytes) {
  if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  WavFormat format;
  uint64_t bytesPerSecond = 0;
  for (size_t chunk = 12; chunk + 8 <= bytes.size();) {
    // A program that streams its output cannot know the length, and claims a huge one.
    const size_t size = std::min<size_t>(LittleEndian(bytes, chunk + 4, 4), bytes.size() - chunk - 8);
    if (bytes.substr(chunk, 4) == "fmt ") {
      format.encoding = static_cast<int>(LittleEndian(bytes, chunk + 8, 2));
      format.channels = static_cast<int>(LittleEndian(bytes, chunk + 10, 2));
      format.sampleRate = static_cast<int>(LittleEndian(bytes, chunk + 12, 4));
      bytesPerSecond = LittleEndian(bytes, chunk + 16, 4);
      format.bitsPerSample = static_cast<int>(LittleEndian(bytes, chunk + 22, 2));
    }
    // Samples count only once a format with a byte rate has been read, as their length in seconds
    // cannot be worked out without it.
    if (bytes.substr(chunk, 4) == "data" && bytesPerSecond > 0) {
      format.seconds = static_cast<double>(size) / static_cast<double>(bytesPerSecond);
      return format;
    }
    // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
    chunk += 8 + size + size % 2;
  }
  return std::nullopt;
}

std::shared_ptr<const AudioClip> LoadAudioClip(const std::filesystem::path& file) {
  const auto mapped = MappedFile::Open(file);
  if (!mapped) return nullptr;
  const double seconds = Seconds(mapped->Bytes());
  // Only its length has been read, from its first and last pages, which are let go until it is played.
  mapped->Forget();
  if (seconds <= 0) return nullptr;
  return std::make_shared<AudioClip>(AudioClip{mapped->Bytes(), seconds, mapped});
}

std::shared_ptr<const AudioClip> AudioClipFromBytes(std::string oggOrWav) {
  const double seconds = Seconds(oggOrWav);
  if (seconds <= 0) return nullptr;
  // The string moves to its shared home before the view is taken, since a view of the parameter
  // would not outlive this call.
  auto held = std::make_shared<const std::string>(std::move(oggOrWav));
  return std::make_shared<AudioClip>(AudioClip{*held, seconds, held});
}

std::shared_ptr<const AudioClip> AudioClipFromPcm(std::string_view samples, int sampleRate, int channels) {
  constexpr int kPcm = 1, kSampleBytes = 2;
  const auto chunk = [](std::string name, std::string_view content) {
    return name + Bytes(content.size(), 4) + std::string(content);
  };
  const int frameBytes = channels * kSampleBytes;
  const std::string format = Bytes(kPcm, 2) + Bytes(channels, 2) + Bytes(sampleRate, 4) +
                             Bytes(sampleRate * frameBytes, 4) + Bytes(frameBytes, 2) +
                             Bytes(8 * kSampleBytes, 2);
  // Drops a frame that is cut short: with two channels a frame is 4 bytes, so 10 bytes become 8.
  // The length is then even, and the data chunk needs no padding. There must be at least one
  // channel, as this divides by the frame's size.
  samples.remove_suffix(samples.size() % frameBytes);
  return AudioClipFromBytes(chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples)));
}

}  // namespace palvoro::platform
