/*
 * Holds sound ids and analytics records in two bounded lists of one Journal, reached through
 * PerRun. Recording appends to a list, and taking hands the whole list over and leaves an empty
 * one.
 */
#include "core/game/journal.h"

#include "engine/scene/singleton.h"

namespace palvoro {
namespace {

struct Journal {
  std::vector<std::string> sounds;
  std::vector<AnalyticsRecord> events;
};

template <class Entry>
void Append(std::vector<Entry>& entries, Entry entry) {
  // At 64 entries the oldest 32 go in one move, so the list then holds 33 with the new one. The
  // costly shift is thus paid once in 32 additions, not on each.
  if (entries.size() == kMostJournalEntries)
    entries.erase(entries.begin(), entries.begin() + kMostJournalEntries / 2);
  entries.push_back(std::move(entry));
}

}  // namespace

void RecordSound(std::string id) { Append(PerRun<Journal>().sounds, std::move(id)); }

void RecordAnalyticsEvent(AnalyticsRecord event) { Append(PerRun<Journal>().events, std::move(event)); }

std::vector<std::string> TakeRecordedSounds() { return std::exchange(PerRun<Journal>().sounds, {}); }

std::vector<AnalyticsRecord> TakeRecordedEvents() { return std::exchange(PerRun<Journal>().events, {}); }

}  // namespace palvoro
