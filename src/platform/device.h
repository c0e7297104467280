// Everything the game can ask of the machine it runs on. The real game, the driver and the tests each fill
// one with the back ends that suit them.
#pragma once

#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/http.h"
#include "platform/jobs.h"
#include "platform/preferences.h"
#include "platform/processes.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace palvoro::platform {

struct Device {
  Paths paths;
  Settings settings;
  std::string locale = "en_US";  // language, then territory if there is one

  std::unique_ptr<Clock> clock;
  std::unique_ptr<Canvas> canvas;
  std::unique_ptr<TextShaper> text;
  std::unique_ptr<Audio> audio;
  std::unique_ptr<Desktop> desktop;
  std::unique_ptr<Preferences> preferences;
  std::unique_ptr<Http> http = std::make_unique<Http>();
  std::unique_ptr<Processes> processes = std::make_unique<Processes>();
  std::unique_ptr<Jobs> jobs = std::make_unique<Jobs>();

  // Delivers the requests, programs and jobs that have ended. Called at the start of each frame.
  void Poll() {
    http->Poll();
    processes->Poll();
    jobs->Poll();
  }

  // The built-in services need no network, so the device counts as connected until it is switched offline.
  bool Reachable() const { return !http->offline; }
  void SetOffline(bool offline) { http->offline = offline; }
};

}  // namespace palvoro::platform
