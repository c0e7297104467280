// The two event logs. Both end in the debug log and the journal: nothing leaves the device.
#include <fmt/format.h>

#include <random>

#include "core/game/journal.h"
#include "core/time/time_utils.h"
#include "core/util/util.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/log.h"
#include "player/user_data_manager.h"
#include "services/cloud/firebase_manager.h"
#include "services/providers.h"
#include "services/social/facebook_manager.h"

namespace palvoro {
namespace {

constexpr char kAdvertisingIdKey[] = "AdvertisingId";

// Not from the game's generator: two installations that are started with the same seed must still differ.
std::string NewAdvertisingId() {
  std::random_device source;
  // The fixed 4 and 8 mark a random UUID of version 4 and its variant. Only each x is replaced,
  // which leaves 30 random digits.
  std::string id = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
  for (char& digit : id)
    if (digit == 'x') digit = "0123456789abcdef"[source() % 16];
  return id;
}

void Log(AnalyticsRecord event) {
  // The line is built first, because the event is moved into the journal at the end.
  std::string line = "Event " + event.name;
  for (const auto& [name, value] : event.params) line += fmt::format(" {}={}", name, value);
  LogDebug(line);
  RecordAnalyticsEvent(std::move(event));
}

Routine GetADIDForLog(AnalyticsRecord event) {
  const std::string id = co_await FirebaseManager::UserAdid();
  // The id goes in front of the other parameters. Log then gets a copy, since the name is needed
  // again below.
  event.params.emplace(event.params.begin(), "ADID", id);
  Log(event);
  LogDebug(fmt::format("SendFireBaseLog {} End", event.name));
}

}  // namespace

Task<std::string> FirebaseManager::UserAdid() {
  co_await NextFrame();
  platform::Preferences& preferences = *Device().preferences;
  // The id is made once and stored, so later calls return the same one. A stored empty text counts
  // as missing.
  if (preferences.GetString(kAdvertisingIdKey).value_or("").empty())
    preferences.SetString(kAdvertisingIdKey, NewAdvertisingId());
  co_return *preferences.GetString(kAdvertisingIdKey);
}

void FirebaseManager::SendFireBaseLog(const std::string& analyticsEventName, int stage, int answerCount, bool,
                                      double, int value, const std::string& date) {
  AnalyticsRecord event{.name = analyticsEventName};
  // A zero means "not given" and is left out: stage 0, answer count 0 and value 1 send only
  // COUNT=1. The unnamed bool and double are not used.
  for (const auto& [name, number] : {std::pair{"STAGE", stage}, {"TRYCOUNT", answerCount}, {"COUNT", value}})
    if (number != 0) event.params.emplace_back(name, std::to_string(number));
  if (!date.empty()) event.params.emplace_back("DATE", date);
  // The id arrives a frame later at the earliest, so this event is recorded after the caller has
  // gone on. SendFaceBookLog records at once.
  StartServiceRoutine(GetADIDForLog(std::move(event)));
}

void FacebookManager::SendFaceBookLog(const std::string& eventName, const std::string& option1,
                                      const std::string& option2, const std::string& option3,
                                      const std::string& option4) {
  AnalyticsRecord event{eventName,
                        {{"install_date", QFUtil::ToString_YYMMDD(true, Player().FirstStartTime())},
                         {"log_date", QFUtil::ToString_YYMMDD(true, TimeUtils::NOW())}}};
  // Empty options are skipped but the others keep their own names: with the second one empty, the
  // event holds option1 and option3, not option1 and option2.
  for (const auto& [name, text] :
       {std::pair{"option1", option1}, {"option2", option2}, {"option3", option3}, {"option4", option4}})
    if (!text.empty()) event.params.emplace_back(name, text);
  Log(std::move(event));
}

}  // namespace palvoro
