// A desktop that only notes what it was asked to do.
#pragma once

#include <vector>

#include "platform/desktop.h"

namespace palvoro::platform {

class NullDesktop final : public Desktop {
 public:
  struct Notification {
    std::string title;
    std::string text;
  };

  void Notify(const std::string& title, const std::string& text) override {
    notifications.push_back({title, text});
  }
  void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }

  std::vector<std::string> opened;  // addresses and absolute paths
  std::vector<Notification> notifications;
  std::vector<int> vibrations;

 private:
  bool Open(const std::string& target) override {
    opened.push_back(target);
    return true;
  }
};

}  // namespace palvoro::platform
