/*
 * Runs Xvfb in the background through the shell and talks to it by two files in a temporary
 * folder: one receives the display number, the other the process id that the destructor kills.
 */
#include "support/x_server.h"

#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace palvoro {

XServer::XServer(const std::string& screen)
    : folder(std::filesystem::temp_directory_path() /
             fmt::format("palvoro-x-{}-{}", getpid(), reinterpret_cast<uintptr_t>(this))) {
  std::filesystem::create_directories(folder);
  const std::string display = (folder / "display").string();
  // With -displayfd the server picks a free display itself and writes its number to descriptor 3,
  // here the display file.
  if (std::system(
          fmt::format("Xvfb -displayfd 3 -screen 0 {} -noreset 3>'{}' 2>/dev/null & echo $! >'{}/server'",
                      screen, display, folder.string())
              .c_str()) != 0)
    return;
  // Gives up after 500 looks 10 ms apart, about five seconds.
  for (int tries = 0; tries < 500 && number.empty(); ++tries) {
    std::ifstream(display) >> number;
    if (number.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!number.empty()) setenv("DISPLAY", (":" + number).c_str(), 1);
}

XServer::~XServer() {
  std::system(fmt::format("kill $(cat '{}/server')", folder.string()).c_str());
  std::filesystem::remove_all(folder);
}

}  // namespace palvoro
