// The reminders of the push table. They reach the desktop if they fall due while the game runs.
#include "core/game_log.h"
#include "core/tables/caption_table.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/log.h"
#include "player/user_data_manager.h"
#include "services/game_service_manager.h"

namespace palvoro {
namespace {

constexpr char kChannel[] = "PalvoroNotification";
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

int SecondsUntilUtcHour(int hour) {
  const auto now = std::chrono::floor<std::chrono::seconds>(Device().clock->UtcNow());
  const int timeOfDay = static_cast<int>(now.time_since_epoch().count() % kSecondsPerDay);
  const int delay = hour * kSecondsPerHour - timeOfDay;
  return delay > 0 ? delay : delay + kSecondsPerDay;
}

Routine NotifyAfter(int seconds, std::string title, std::string text) {
  co_await RealSeconds(static_cast<float>(seconds));
  Device().desktop->Notify(title, text);
}

}  // namespace

// Reminders are scheduled once a run, so that a resume does not move the "recent" ones on. Switching them off
// cancels them all, and then switching them on again schedules them afresh at once: otherwise they would
// stay silent until the next start.
void GameServiceManager::Init_NotificationManager() {
  if (!Player().GetPushOn()) {
    notiManagerInitDone = false;
    return StopRoutine(kChannel);
  }
  if (std::exchange(notiManagerInitDone, true)) return;
  CancelAllNotifications();
  for (const char* type : {"recent", "time"})
    for (const PushRow* row : DT_KX_Push::GetPushTableDataList(type)) ScheduleNotification(*row);
}

void GameServiceManager::CancelAllNotifications() {
  LogDebug("Clear All Noti");
  StopRoutine(kChannel);
}

void GameServiceManager::ScheduleNotification(const PushRow& row) {
  const int delay = row.type == "recent" ? row.v1 : row.type == "time" ? SecondsUntilUtcHour(row.v1) : 0;
  ScheduleNotification(delay, Caption(row.caption_name), Caption(row.caption_desc), row.idx);
}

void GameServiceManager::ScheduleNotification(int seconds, const std::string& title, const std::string& desc,
                                              int id) {
  QFLogNotice(fmt::format("ScheduleNotification > {} / {} / {} / {}", title, desc, seconds, id));
  StartRoutine(NotifyAfter(seconds, title, desc), kChannel);
}

}  // namespace palvoro
