// A desktop that only notes what it was asked to do, the latest requests of each kind.
#pragma once

#include <string>
#include <vector>

#include "platform/desktop.h"

namespace palvoro::platform {

class NullDesktop final : public Desktop {
 public:
  // A driver may run for hours, and a stage can vibrate a dozen times; what a test looks at is recent.
  static constexpr size_t kMostNoted = 256;

  struct Notification {
    std::string title;
    std::string text;
  };

  void Notify(const std::string& title, const std::string& text) override {
    Note(notifications, {title, text});
  }
  void Vibrate(int milliseconds) override { Note(vibrations, milliseconds); }

  std::vector<std::string> opened;  // addresses and absolute paths
  std::vector<Notification> notifications;
  std::vector<int> vibrations;

 private:
  bool Open(const std::string& target) override {
    Note(opened, target);
    return true;
  }

  template <class Request>
  static void Note(std::vector<Request>& requests, Request request) {
    if (requests.size() == kMostNoted) requests.erase(requests.begin(), requests.begin() + kMostNoted / 2);
    requests.push_back(std::move(request));
  }
};

}  // namespace palvoro::platform
