// The benchmarks, and two helpers that scripts/bench starts on their own:
//   palvoro-bench --prepare-save DIR STAGE   writes the save of a player about to play STAGE
//   palvoro-bench --empty-window SECONDS     opens the game's kind of window, draws nothing in it, and then
//                                             prints the memory that it holds, in kB
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <charconv>
#include <fstream>
#include <thread>

#include "bench/bench_play.h"
#include "platform/window.h"

namespace palvoro {
namespace {

// A folder that a running game holds, or one that cannot be written, is said so, as the game says it.
int PrepareSave(const std::filesystem::path& folder, const std::string& stageText) {
  int stage = 0;
  const auto [end, fault] = std::from_chars(stageText.data(), stageText.data() + stageText.size(), stage);
  if (fault != std::errc() || end != stageText.data() + stageText.size() || stage < 1) {
    fmt::print(stderr, "--prepare-save wants a stage number: {}\n", stageText);
    return 2;
  }
  try {
    BenchPlayer player;
    player.options.dataDir = folder;
    player.PrepareSave(stage);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  return 0;
}

void ShowEmptyWindow(double seconds) {
  platform::Device device{.paths = platform::Paths::ForUser()};
  platform::Window window(device, {.title = "Empty", .shape = {720, 1280}, .size = Vec2(720, 1280)});
  const double end = device.clock->RealSeconds() + seconds;
  while (device.clock->RealSeconds() < end) {
    window.TakeEvents(0);
    device.canvas->Present({});
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) fmt::print("{}\n", std::stol(line.substr(6)));
}

}  // namespace
}  // namespace palvoro

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "--prepare-save" && argc == 4) return palvoro::PrepareSave(argv[2], argv[3]);
  if (mode == "--empty-window" && argc == 3) {
    palvoro::ShowEmptyWindow(std::stod(argv[2]));
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
