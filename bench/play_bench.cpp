// The game's own frames, timed on the real game under the headless driver: a frame on the fullest board,
// whether a touch shows at once, how long each screen and popup takes to open, and a long run of stages for
// the memory that it keeps and the speed of the driver.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>
#include <chrono>
#include <fstream>

#include "bench/bench_play.h"
#include "core/popup/popup_manager.h"
#include "core/tables/stage_tables.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/runtime.h"
#include "engine/ui/inspect.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> values, int percent) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[std::min(values.size() - 1, values.size() * percent / 100)];
}

// The memory that the process holds now.
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Of that, the pages mapped from files (the program, its libraries, and the sounds and word lists read in
// place).
double FileBackedMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("RssFile:")) return std::stod(line.substr(8)) / 1000;
  return 0;
}

// The stage whose answers have the most letters, and so the most tiles.
int FullestStage() {
  int fullest = 1;
  size_t most = 0;
  for (int stage = 1; stage <= DT_KX_StageList::GetStageTableLastStageID(); ++stage) {
    size_t letters = 0;
    for (const Stage& word : LogicManager::GetStageData(stage)) letters += ToLetters(word.Word).size();
    if (letters > most) std::tie(fullest, most) = std::pair(stage, letters);
  }
  return fullest;
}

// One frame as the game runs it, less the drawing itself: the update and the building of the draw list.
double TimedFrame(BenchPlayer& player, const std::function<void()>& input = {}) {
  const auto start = Clock::now();
  if (input) {
    input();
  } else {
    player.Game().Frame();
  }
  benchmark::DoNotOptimize(BuildDrawList());
  return MillisecondsSince(start);
}

void FrameOnTheFullestBoard(benchmark::State& state) {
  BenchPlayer player;
  player.StartInLobby(1);
  const int stage = FullestStage();
  player.Game().Quit();
  player.options.dataDir = NewTempFolder();
  player.StartOnStage(stage);
  const probe::Board board = player.WaitForBoard();

  // Strokes along each row of the board, as a player who hunts for words makes them, with still frames
  // between.
  std::vector<std::pair<Vec2, Vec2>> strokes;
  for (const probe::Tile& first : board.tiles) {
    for (const probe::Tile& last : board.tiles)
      if (last.row == first.row && last.col == first.col + 3) strokes.emplace_back(first.point, last.point);
  }
  std::vector<double> frames;
  size_t next = 0;
  for (auto _ : state) {
    const auto [from, to] = strokes.at(next++ % strokes.size());
    frames.push_back(TimedFrame(player, [&] { player.Game().Down(from); }));
    for (int step = 1; step <= 4; ++step)
      frames.push_back(TimedFrame(player, [&] { player.Game().Move(Lerp(from, to, step / 4.0f)); }));
    frames.push_back(TimedFrame(player, [&] { player.Game().Up(); }));
    for (int still = 0; still < 30; ++still) frames.push_back(TimedFrame(player));
  }
  state.counters["stage"] = stage;
  state.counters["tiles"] = static_cast<double>(board.tiles.size());
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["median_ms"] = Percentile(frames, 50);
  state.counters["p99_ms"] = Percentile(frames, 99);
  state.counters["max_ms"] = Percentile(frames, 100);
  player.Game().Quit();
}
BENCHMARK(FrameOnTheFullestBoard)->Iterations(300)->Unit(benchmark::kMillisecond);

// The frames that follow a drag from one tile on to the next, beside the same frames of the same run in which
// the press stays put. The driver replays a run exactly, so what differs is the drag's doing; a second run
// without the drag checks that.
void TouchShowsInTheNextFrame(benchmark::State& state) {
  constexpr int kStage = 30;
  constexpr int kFramesWatched = 6;
  const std::filesystem::path save = NewTempFolder();
  {
    BenchPlayer maker;
    maker.options.dataDir = save;
    maker.PrepareSave(kStage);
  }
  int touches = 0;
  int replaysAlike = 0;
  std::vector<double> framesUntilShown;
  for (auto _ : state) {
    std::vector<std::vector<std::vector<uint8_t>>> runs;
    for (const bool touch : {false, false, true}) {
      BenchPlayer player;
      player.options.dataDir = NewTempFolder();
      std::filesystem::copy(save, player.options.dataDir, std::filesystem::copy_options::recursive);
      player.Start();
      player.WaitForScreen("Lobby");
      player.ClosePopups();
      player.TapPlay();
      const probe::Board board = player.WaitForBoard();
      player.Wait(1);
      // A word starts when a press moves on to the next tile; a press alone selects nothing yet.
      std::vector<std::pair<Vec2, Vec2>> neighbours;
      for (const probe::Tile& from : board.tiles)
        for (const probe::Tile& to : board.tiles)
          if (to.row == from.row && to.col == from.col + 1) neighbours.emplace_back(from.point, to.point);
      const auto [from, to] = neighbours.at(touches * 7 % neighbours.size());
      player.Game().Down(from);
      auto& frames = runs.emplace_back();
      for (int frame = 0; frame < kFramesWatched; ++frame) {
        if (touch && frame == 0)
          player.Game().Move(to);
        else
          player.Game().Frame();
        frames.push_back(CaptureScreen().pixels);
      }
      player.Game().Quit();
    }
    ++touches;
    replaysAlike += runs[0] == runs[1];
    int frame = 0;
    while (frame < kFramesWatched && runs[1][frame] == runs[2][frame]) ++frame;
    framesUntilShown.push_back(frame + 1);
    fmt::print(stderr, "  a drag showed in frame {} after it\n", frame + 1);
  }
  state.counters["touches"] = touches;
  state.counters["replays_alike"] = replaysAlike;
  // 1 when the frame that takes the touch shows it.
  state.counters["frames_until_shown_max"] = Percentile(framesUntilShown, 100);
  state.counters["frames_until_shown_min"] = Percentile(framesUntilShown, 0);
}
BENCHMARK(TouchShowsInTheNextFrame)->Iterations(5)->Unit(benchmark::kSecond);

struct Opening {
  std::string what;
  double workMs = 0;     // every frame from the tap until it shows, the one that shows it included
  double longestMs = 0;  // the longest of those frames
};

std::string Describe() { return probe::ScreenName() + " " + Join(probe::Popups(), ","); }

// The driver draws only when asked, but the real game draws every frame that changes, so what shows is drawn
// for a while first: its pictures and texts are then ready, as they would be for a player.
void DrawForAWhile(BenchPlayer& player) {
  for (int frame = 0; frame < 20; ++frame) TimedFrame(player);
}

// Taps the button and runs frames until the screen or the popups change.
std::optional<Opening> TimeTheOpening(BenchPlayer& player, const ButtonInfo& button) {
  constexpr int kMostFrames = 600;
  DrawForAWhile(player);
  const std::string before = Describe();
  player.Game().Down(button.point);
  Opening opening{button.action};
  for (int frame = 0; frame < kMostFrames && !player.Game().HasQuit(); ++frame) {
    const double ms =
        TimedFrame(player, frame == 0 ? std::function<void()>([&] { player.Game().Up(); }) : nullptr);
    opening.workMs += ms;
    opening.longestMs = std::max(opening.longestMs, ms);
    if (Describe() != before) {
      opening.what += " → " + Describe();
      return opening;
    }
  }
  return std::nullopt;
}

bool LobbyTakesInput() {
  const auto buttons = ReachableButtons();
  return probe::ScreenName() == "Lobby" && probe::Popups().empty() &&
         std::ranges::find(buttons, "OnClickLevel", &ButtonInfo::action) != buttons.end();
}

// By the back key, or else by starting the game again, as a player would who cannot find the way.
void BackToTheLobby(BenchPlayer& player) {
  for (int tries = 0; tries < 10 && !LobbyTakesInput(); ++tries) {
    if (probe::ScreenName() != "Lobby" || !probe::Popups().empty()) player.Back();
    player.Wait(0.5);
  }
  if (LobbyTakesInput()) return;
  player.Quit();
  player.Start();
  player.WaitForScreen("Lobby");
  player.ClosePopups();
  for (int tries = 0; tries < 10 && !LobbyTakesInput(); ++tries) player.Wait(0.5);
}

void OpenEveryScreenAndPopup(benchmark::State& state) {
  constexpr int kStage = 300;
  std::vector<Opening> openings;
  for (auto _ : state) {
    BenchPlayer player;
    player.StartInLobby(kStage);
    player.Wait(2);
    std::vector<std::string> actions;
    for (const ButtonInfo& button : ReachableButtons())
      if (std::ranges::find(actions, button.action) == actions.end()) actions.push_back(button.action);
    // The stage map first: it is the largest screen, and it must not miss its turn.
    std::ranges::stable_partition(actions,
                                  [](const std::string& action) { return action == "OnClickStageList"; });
    for (const std::string& action : actions) {
      // The play screen is timed below with its board; the photo hides the lobby until it is taken.
      if (action == "OnClickLevel" || action == "OnClickPhotoShotUIBtn") continue;
      const auto buttons = ReachableButtons();
      const auto button = std::ranges::find(buttons, action, &ButtonInfo::action);
      if (button == buttons.end()) {
        fmt::print(stderr, "not reached: {} at {}\n", action, Describe());
        continue;
      }
      if (const auto opening = TimeTheOpening(player, *button))
        openings.push_back(*opening);
      else
        fmt::print(stderr, "opens no screen or popup: {}\n", action);
      player.Wait(2);
      BackToTheLobby(player);
    }
    // Each popup the way the game opens them, over the lobby.
    for (const E_PopupPrefab prefab : EnumValues<E_PopupPrefab>()) {
      DrawForAWhile(player);
      const auto start = Clock::now();
      LoadPopup(prefab);
      const double first = TimedFrame(player);
      openings.push_back({Description(prefab), MillisecondsSince(start), first});
      player.Wait(1);
      PopupManager::Instance().ClosePopup_All();
      player.Wait(0.5);
    }
    // The play screen, from the lobby until its board takes a drag.
    BackToTheLobby(player);
    const auto buttons = ReachableButtons();
    const auto play = std::ranges::find(buttons, "OnClickLevel", &ButtonInfo::action);
    if (play != buttons.end()) {
      DrawForAWhile(player);
      player.Game().Down(play->point);
      Opening opening{"OnClickLevel → the board"};
      for (int frame = 0; frame < 600 && !probe::CurrentBoard().ready; ++frame) {
        const double ms =
            TimedFrame(player, frame == 0 ? std::function<void()>([&] { player.Game().Up(); }) : nullptr);
        opening.workMs += ms;
        opening.longestMs = std::max(opening.longestMs, ms);
      }
      openings.push_back(opening);
    }
    player.Game().Quit();
  }
  std::ranges::sort(openings, std::greater{}, &Opening::workMs);
  for (const Opening& opening : openings)
    fmt::print(stderr, "  {:7.2f} ms work, {:6.2f} ms longest frame: {}\n", opening.workMs, opening.longestMs,
               opening.what);
  state.counters["slowest_work_ms"] = openings.empty() ? 0 : openings.front().workMs;
  state.counters["longest_frame_ms"] = std::ranges::max(openings, {}, &Opening::longestMs).longestMs;
  state.counters["opened"] = static_cast<double>(openings.size());
}
BENCHMARK(OpenEveryScreenAndPopup)->Iterations(1)->Unit(benchmark::kSecond);

// The largest screen on its own, opened again and again from the lobby of a player who is at stage 300.
void OpenTheStageMap(benchmark::State& state) {
  BenchPlayer player;
  player.StartInLobby(300);
  BackToTheLobby(player);
  std::vector<double> work;
  for (auto _ : state) {
    const auto buttons = ReachableButtons();
    const auto map = std::ranges::find(buttons, "OnClickStageList", &ButtonInfo::action);
    if (map == buttons.end()) {
      state.SkipWithError("the lobby has no way to the stage map");
      break;
    }
    if (const auto opening = TimeTheOpening(player, *map)) work.push_back(opening->workMs);
    player.Wait(2);
    BackToTheLobby(player);
  }
  state.counters["median_ms"] = Percentile(work, 50);
  state.counters["max_ms"] = Percentile(work, 100);
  player.Game().Quit();
}
BENCHMARK(OpenTheStageMap)->Iterations(10)->Unit(benchmark::kSecond);

// Each board is drawn for a while, as a player would see it, so that pictures and texts come and go as in the
// real game; the driver's speed leaves that drawing out.
void PlayStagesInOneRun(benchmark::State& state) {
  constexpr int kFirst = 30;
  constexpr int kLast = 300;
  for (auto _ : state) {
    BenchPlayer player;
    player.StartOnStage(kFirst);
    DrawForAWhile(player);
    const double atFirst = ResidentMegabytes();
    const double filesAtFirst = FileBackedMegabytes();
    const double gameStart = Device().clock->RealSeconds();
    const auto start = Clock::now();
    double drawingMs = 0;
    while (Logic().CurStage() < kLast) {
      player.ClearStageAndGoOn();
      const auto drawing = Clock::now();
      DrawForAWhile(player);
      if (Logic().CurStage() % 30 == 0)
        fmt::print(stderr, "  stage {}: {:.1f} MB\n", Logic().CurStage(), ResidentMegabytes());
      drawingMs += MillisecondsSince(drawing);
    }
    const double atLast = ResidentMegabytes();
    const double wallSeconds = (MillisecondsSince(start) - drawingMs) / 1000;
    state.counters["stages"] = kLast - kFirst;
    state.counters["rss_at_30_MB"] = atFirst;
    state.counters["rss_at_300_MB"] = atLast;
    state.counters["growth_percent"] = (atLast / atFirst - 1) * 100;
    state.counters["file_backed_at_30_MB"] = filesAtFirst;
    state.counters["file_backed_at_300_MB"] = FileBackedMegabytes();
    // What is left once the allocator has handed back what it keeps in reserve.
    malloc_trim(0);
    state.counters["rss_at_300_trimmed_MB"] = ResidentMegabytes();
    state.counters["game_seconds"] = Device().clock->RealSeconds() - gameStart;
    state.counters["times_real_time"] = (Device().clock->RealSeconds() - gameStart) / wallSeconds;
    player.Game().Quit();
  }
}
BENCHMARK(PlayStagesInOneRun)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace palvoro
