// What a speech reply costs the main thread, from its body to its sound playing, under SDL's dummy sound
// driver (the machine has no sound device). The hostile reply holds 2 MB of 8-bit samples at 100 Hz, which
// the mixer once converted whole, to its own rate, when it was played. Run each case on its own
// (--benchmark_filter=SpeechReply/0) for its peak memory.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "core/codec/base64.h"
#include "core/speech/speech_service.h"
#include "platform/sdl/sdl_audio.h"

namespace palvoro {
namespace {

std::string Little(uint32_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i, value >>= 8) bytes += static_cast<char>(value & 0xFF);
  return bytes;
}

// About 1.5 MB of samples, as much as the largest reply holds.
std::string Reply(uint32_t rate, uint32_t bits) {
  constexpr uint32_t kBytes = 1'500'000;
  const uint32_t frame = bits / 8;
  const std::string wav = "RIFF" + Little(36 + kBytes, 4) + "WAVEfmt " + Little(16, 4) + Little(1, 2) +
                          Little(1, 2) + Little(rate, 4) + Little(rate * frame, 4) + Little(frame, 2) +
                          Little(bits, 2) + "data" + Little(kBytes, 4) + std::string(kBytes, '\0');
  return nlohmann::json{{"audioContent", ToBase64(wav)}}.dump();
}

double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  return 0;
}

double WorkerMillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// 0: the hostile reply as the game reads it now; 1: the same as it was read before its samples were checked,
// when a WAV was taken as it came and converted as it was played; 2: the longest speech that the game takes,
// 47 s at the service's rate. The time is the main thread's: the playing, and before the check the decoding
// too. What the game now does off the main thread is the counter worker_ms.
void SpeechReply(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", true);
  const auto audio = platform::OpenSdlAudio();
  if (!audio) return state.SkipWithError("no sound driver");
  const auto channel = audio->CreateChannel();
  const std::string reply = state.range(0) == 2 ? Reply(16000, 16) : Reply(100, 8);
  double worker = 0;
  bool played = false;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::shared_ptr<const platform::AudioClip> clip;
    if (state.range(0) == 1) {
      clip = platform::AudioClipFromBytes(
          FromBase64(nlohmann::json::parse(reply)["audioContent"].get<std::string>()).value_or(""));
    } else {
      state.PauseTiming();
      clip = platform::ConvertedForPlaying(DecodeSpeechReply(reply));
      worker = WorkerMillisecondsSince(start);
      state.ResumeTiming();
    }
    if (clip) channel->Play(clip);
    played = clip != nullptr;
    channel->Stop();
  }
  state.counters["worker_ms"] = worker;
  state.counters["played"] = played;
  state.counters["VmHWM_MB"] = PeakMegabytes();
}
BENCHMARK(SpeechReply)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace palvoro
