#include "services/analytics/flurry_manager.h"

#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/log.h"

namespace palvoro {

void FlurryManager::OnStart() {
  started = !Device().settings.analyticsKey.empty();
  if (!started) return;
  LogDebug("AgentVersion: built in");
  LogDebug("ReleaseVersion: built in");
  LogDebug("Event session_start");
  LogDebug("Timed event session_check crashReporting=on messaging=on: begun and ended");
}

}  // namespace palvoro
