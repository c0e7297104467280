// A short memory of what the game did that leaves no mark on the screen, for the driver and the tests to
// read. Only the latest entries are kept.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace palvoro {

// Only the driver and the tests read the journal, a few steps at a time; a stage plays some twenty sounds and
// sends some ten events, so this keeps the last two stages or more. The real game never reads it, so this is
// also all that it costs there.
inline constexpr size_t kMostJournalEntries = 64;

struct AnalyticsRecord {
  std::string name;
  std::vector<std::pair<std::string, std::string>> params;
};

void RecordSound(std::string id);
void RecordAnalyticsEvent(AnalyticsRecord event);

// What was recorded since the last call, oldest first.
std::vector<std::string> TakeRecordedSounds();
std::vector<AnalyticsRecord> TakeRecordedEvents();

}  // namespace palvoro
