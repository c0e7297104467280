#include "core/time/time_utils.h"

#include "engine/runtime.h"
#include "engine/scene/singleton.h"
#include "platform/device.h"
#include "platform/log.h"

namespace palvoro {
namespace {

constexpr int kHoursAheadOfUtc = 9;
constexpr float kRetrySeconds = 2;
// Only the date in the reply's headers is read, so any page will do, and its body is thrown away.
constexpr size_t kLargestReply = 1 << 20;

// A known time, and the reading of the real-time counter at that moment.
struct Reference {
  explicit Reference(platform::UtcTime utc = Device().clock->UtcNow())
      : dateTime(DateTime::FromUtc(utc).AddHours(kHoursAheadOfUtc)),
        stopWatch(Device().clock->RealSeconds()) {}

  DateTime dateTime;
  double stopWatch;
};

}  // namespace

DateTime TimeUtils::NOW() {
  const Reference& reference = PerRun<Reference>();
  return reference.dateTime.AddSeconds(Device().clock->RealSeconds() - reference.stopWatch);
}

Routine TimeUtils::getUtcTime() {
  const platform::HttpRequest request{.url = Device().settings.clockUrl, .maxBytes = kLargestReply};
  if (request.url.empty()) co_return;
  while (true) {
    const auto call = Device().http->Send(request);
    co_await Finished(call);
    if (call->Ok()) {
      if (const auto utc = platform::ParseHttpDate(call->Header("date"))) {
        PerRun<Reference>() = Reference(*utc);
        co_return;
      }
      LogWarning("The clock's server answered without a date");
    }
    co_await Seconds(kRetrySeconds);
  }
}

}  // namespace palvoro
