// The game as players run it: a window, and frames in real time.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <random>
#include <thread>

#include "app/command_line.h"
#include "app/game.h"
#include "app/probe.h"
#include "app/start_pictures.h"
#include "engine/draw/picture.h"
#include "engine/engine.h"
#include "kit/surfaces.h"
#include "platform/data_folder.h"
#include "platform/log.h"
#include "platform/notification.h"
#include "platform/window.h"

namespace palvoro {
namespace {

using Kind = platform::InputEvent::Kind;

constexpr char kGameName[] = "Palvoro";
constexpr double kMinimisedWaitSeconds = 0.5;
constexpr double kQuietTraceSeconds = 0.09;
// Height over width of the screens that the interface is laid out for.
constexpr float kSquattestShape = 1.3f;
constexpr float kTallestShape = 2.25f;

// Repeats a message from standard error where a player who has no terminal will see it.
void Alert(const std::string& message) {
  if (platform::LogIsOutOfSight()) platform::ShowNotification(kGameName, kGameName, message);
}

// A window of any other shape gets bars.
Vec2 PictureShape(std::optional<Vec2> size) {
  const bool suits = size && size->y >= size->x * kSquattestShape && size->y <= size->x * kTallestShape;
  return suits ? *size : kUsualScreen;
}

void RunFrames(Engine& engine, platform::Window& window, platform::Device& device) {
  double lastFrame = device.clock->RealSeconds();
  double nextFrame = lastFrame;
  const bool tracing = LoggingDebug();
  double lastTrace = -1;
  double quiet = 0;
  bool startRemembered = false;
  while (!engine.QuitRequested()) {
    // Left alone, the game waits for input until its next picture or timer is due rather than run frames that
    // would change nothing on screen; input wakes it at once.
    for (const auto& event : window.TakeEvents(engine.Paused() ? kMinimisedWaitSeconds : quiet)) {
      if (event.kind == Kind::Pause || event.kind == Kind::Resume)
        device.audio->Suspend(event.kind == Kind::Pause);
      engine.Handle(event);
    }
    const double now = device.clock->RealSeconds();
    const double seconds = now - std::exchange(lastFrame, now);
    if (engine.Paused() || engine.QuitRequested()) continue;
    engine.Step(static_cast<float>(seconds), true);
    // While nothing moves, what a player could reach is looked at as often as such a picture is drawn.
    if (tracing && (engine.Lively() || now - lastTrace >= kQuietTraceSeconds)) {
      probe::TraceWhatCanBeReached();
      lastTrace = now;
    }
    if (!startRemembered && now >= kStartSeconds) {
      startRemembered = true;
      RememberStartPictures(device.paths.cache, PicturesDrawnFirst(SIZE_MAX));
    }

    // An unchanged picture is not shown again, so waiting for the display cannot be what sets the pace.
    const double period = std::max(window.RefreshSeconds(), 1.0 / std::max(1, engine.TargetFrameRate()));
    nextFrame = std::max(nextFrame + period, now);
    quiet = engine.QuietSeconds();
    if (quiet > period) continue;
    quiet = 0;
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - device.clock->RealSeconds()));
  }
}

void Play(const LaunchOptions& options) {
  platform::Paths paths = platform::Paths::ForUser();
  if (!options.dataDir.empty()) {
    paths.data = std::filesystem::absolute(options.dataDir);
    paths.cache = paths.data / "cache";
  }
  platform::Settings settings;
  settings.OverlayFile(paths.assets / "settings.json");
  if (!options.settingsFile.empty()) settings.OverlayFile(options.settingsFile);

  // Decoded while the display and its renderer start, which on a software renderer takes a while: the first
  // frame's pictures, and on a thread of their own, those that the last start went on to draw.
  PicturesAhead firstPictures(paths.assets / "art", FirstPictures());
  std::vector<std::string> remembered = RememberedStartPictures(paths.cache);
  std::erase_if(remembered, [first = FirstPictures()](const std::string& name) {
    return std::ranges::find(first, name) != first.end();
  });
  PicturesAhead startPictures(paths.assets / "art", std::move(remembered));
  float pixelsPerUnit = 0;
  const platform::DataFolder folder(paths.data);
  platform::Device device{.paths = paths, .settings = settings, .preferences = folder.OpenPreferences(Alert)};
  platform::Window window(device, {.title = kGameName,
                                   .icon = device.paths.assets / "art/app_icon.png",
                                   .shape = PictureShape(options.size),
                                   .size = options.size,
                                   .pictureSizeKnown =
                                       [&](Vec2 picture) {
                                         pixelsPerUnit = PixelsPerUnitOn(picture);
                                         firstPictures.MakeFor(pixelsPerUnit);
                                         startPictures.MakeFor(pixelsPerUnit);
                                       },
                                   .opening =
                                       [&] {
                                         return platform::OpeningPicture{
                                             firstPictures.FirstAsDecoded(),
                                             kit::kBackdropOverhang * pixelsPerUnit};
                                       }});
  Engine engine(device, std::random_device()());
  UsePicturesAhead(std::move(firstPictures));
  UsePicturesAhead(std::move(startPictures));
  StartGame();
  RunFrames(engine, window, device);
}

}  // namespace
}  // namespace palvoro

int main(int argc, char** argv) {
  // A write that cannot be made should fail and be reported, not end the game.
  for (int ignored : {SIGPIPE, SIGXFSZ}) std::signal(ignored, SIG_IGN);

  CLI::App app("Palvoro, a word puzzle of falling letters.", "palvoro");
  palvoro::LaunchOptions options;
  if (const auto status = palvoro::ParseCommandLine(app, argc, argv, options)) return *status;
  try {
    palvoro::Play(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "palvoro: {}\n", error.what());
    palvoro::Alert(error.what());
    return EXIT_FAILURE;
  }
}
