// A short memory of what the game did that leaves no mark on the screen, for the driver and the tests to
// read. Only the latest entries are kept.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace palvoro {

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
