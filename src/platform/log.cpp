/*
 * Sends messages to standard error through one spdlog logger and remembers which names were
 * reported missing. Both live in a single object made at the first call, so the level is read from
 * the environment once. Missing names gather there until they are taken.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace palvoro {
namespace {

// The log belongs to the process, as standard error does, and not to one run of the game.
struct Log {
  Log() {
    const char* level = std::getenv("PALVORO_LOG");
    // spdlog turns a level name it does not know into "off", which silences the log.
    logger.set_level(level ? spdlog::level::from_str(level) : spdlog::level::info);
    logger.set_pattern("%T.%e %l: %v");
  }

  spdlog::logger logger{"palvoro", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
  std::vector<std::string> missing;
};

Log& TheLog() {
  static Log log;
  return log;
}

}  // namespace

bool LoggingDebug() { return TheLog().logger.should_log(spdlog::level::debug); }
void LogDebug(std::string_view message) { TheLog().logger.debug(message); }
void LogInfo(std::string_view message) { TheLog().logger.info(message); }
void LogWarning(std::string_view message) { TheLog().logger.warn(message); }
void LogError(std::string_view message) { TheLog().logger.error(message); }

void ReportMissing(std::string_view kind, std::string_view name) {
  std::string report = fmt::format("missing {}: {}", kind, name);
  auto& missing = TheLog().missing;
  // Repeats are dropped only until the reports are taken; after that the same name is logged
  // again.
  if (std::ranges::find(missing, report) != missing.end()) return;
  LogError(report);
  missing.push_back(std::move(report));
}

std::vector<std::string> TakeMissingReports() { return std::exchange(TheLog().missing, {}); }

}  // namespace palvoro
