// The debug log, written to standard error. Nothing secret belongs in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace palvoro {

// Whether debug messages are written, for those that cost something to make.
bool LoggingDebug();
void LogDebug(std::string_view message);
void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

// Logs that something asked for by name ("picture", "sound", "clip", ...) does not exist.
void ReportMissing(std::string_view kind, std::string_view name);
// The reports since the last call, each once, as "missing picture: name".
std::vector<std::string> TakeMissingReports();

}  // namespace palvoro
