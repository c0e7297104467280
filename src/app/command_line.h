// The flags that the game and its headless driver share.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/geometry.h"

namespace CLI {
class App;
}

namespace palvoro {

inline constexpr Vec2 kUsualScreen{720, 1280};

struct LaunchOptions {
  std::filesystem::path dataDir;
  std::filesystem::path settingsFile;  // overlays the default settings; empty for none
  std::optional<Vec2> size;
};

// Adds the shared flags to any that `app` has, and reads them all. When the program should end at once (a bad
// flag, --help or --version) it prints why and gives the exit status.
std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv, LaunchOptions& options);

}  // namespace palvoro
