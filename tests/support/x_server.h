// An X server of a test's own (Xvfb) on a free display, for tests that need a real window.
#pragma once

#include <filesystem>
#include <string>

namespace palvoro {

class XServer {
 public:
  // Starts the server with one screen of this size, and points DISPLAY at it once it is up.
  explicit XServer(const std::string& screen = "400x300x24");
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // Empty if the server did not start.
  const std::string& Number() const { return number; }

 private:
  std::filesystem::path folder;
  std::string number;
};

}  // namespace palvoro
