// Starts the second analytics service, which reports crashes. The debug log stands in for it.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/node.h"

namespace palvoro {

class FlurryManager : public Component {
 public:
  // Hears of the service's push messages and only logs them; the two that answer leave theirs unhandled.
  struct MyMessagingListener {
    bool OnNotificationReceived(std::string_view title) const;
    bool OnNotificationClicked(std::string_view title) const;
    void OnNotificationCancelled(std::string_view title) const;
    void OnTokenRefresh(std::string_view token) const;
    void OnOtherNotificationReceived(std::string_view title) const;
  };

  // Its key is the setting "analyticsKey"; without one it stays off.
  bool Started() const { return listener.has_value(); }

  void OnStart() override;

 private:
  std::optional<MyMessagingListener> listener;
};

}  // namespace palvoro
