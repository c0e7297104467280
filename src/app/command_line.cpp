/*
 * Turns the program's arguments into LaunchOptions. CLI11 runs the option callbacks from inside
 * parse, so a size that ParseSize refuses comes out there as a parse error and ends in an exit
 * status.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/base/strings.h"
#include "platform/files.h"

namespace palvoro {
namespace {

constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 8192;
constexpr int kBadUsageStatus = 2;

Vec2 ParseSize(const std::string& text) {
  const auto sides = Split(text, 'x');
  const auto side = [&](size_t index) {
    // A missing or third side, or one that ParseInt refuses, counts as 0 and so falls below the
    // smallest side: 540x960 gives {540, 960}, while 540 and 100x960 are refused.
    const int length = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
    if (length >= kSmallestSide && length <= kLargestSide) return length;
    throw CLI::ValidationError(
        "--size",
        fmt::format("expected a size such as 540x960, each side from {} to {}", kSmallestSide, kLargestSide));
  };
  return {side(0), side(1)};
}

}  // namespace

std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv, LaunchOptions& options) {
  app.set_version_flag("--version", app.get_name() + " " PALVORO_VERSION);
  app.add_option_function<std::string>(
         "--data-dir", [&](const std::string& folder) { options.dataDir = folder; }, "Where progress is kept")
      ->type_name("DIR");
  app.add_option_function<std::string>(
         "--settings", [&](const std::string& file) { options.settingsFile = file; },
         "Settings to use in place of $XDG_CONFIG_HOME/palvoro/settings.json")
      ->type_name("FILE");
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { options.size = ParseSize(text); },
         "The window's size in pixels")
      ->type_name("WxH");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 throws for --help and --version as well, but with exit code 0; any other code becomes
    // 2.
    return app.exit(error) == 0 ? 0 : kBadUsageStatus;
  }

  // With this error code a failed lookup counts as no file instead of throwing.
  std::error_code ignored;
  if (options.settingsFile.empty() && std::filesystem::exists(platform::UserSettingsFile(), ignored)) {
    options.settingsFile = platform::UserSettingsFile();
  }
  return std::nullopt;
}

}  // namespace palvoro
