/*
 * Switches the service on if an analytics key is set, and answers its push messages with lines in
 * the debug log. Nothing here is sent anywhere.
 */
#include "services/analytics/flurry_manager.h"

#include "engine/base/strings.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/log.h"

namespace palvoro {

void FlurryManager::OnStart() {
  // Leaving here keeps `listener` empty, and that is how Started() knows the service is off.
  if (Device().settings.analyticsKey.empty()) return;
  LogDebug("AgentVersion: built in");
  LogDebug("ReleaseVersion: built in");
  // The listener has no state of its own: that it exists is the whole record of having started. A
  // second start would merely put a fresh one in its place.
  listener.emplace();
  LogDebug("Event session_start");
  LogDebug("Timed event session_check crashReporting=on messaging=on: begun and ended");
}

bool FlurryManager::MyMessagingListener::OnNotificationReceived(std::string_view title) const {
  LogDebug(fmt::format("Notification received: {}", title));
  return false;
}

bool FlurryManager::MyMessagingListener::OnNotificationClicked(std::string_view title) const {
  LogDebug(fmt::format("Notification clicked: {}", title));
  return false;
}

void FlurryManager::MyMessagingListener::OnNotificationCancelled(std::string_view title) const {
  LogDebug(fmt::format("Notification cancelled: {}", title));
}

// Whoever holds the token can send messages to this device, so it stays out of the log.
void FlurryManager::MyMessagingListener::OnTokenRefresh(std::string_view) const {
  LogDebug("The messaging token was refreshed.");
}

void FlurryManager::MyMessagingListener::OnOtherNotificationReceived(std::string_view title) const {
  LogDebug(fmt::format("Notification from another sender: {}", title));
}

}  // namespace palvoro
