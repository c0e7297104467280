// palvoro-drive: plays the game by commands from standard input.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <ctime>
#include <iostream>

#include "driver/commands.h"

namespace palvoro {
namespace {

// Reads the options, starts one driver and answers each line of input with one line of output
// until the game quits or the input ends. Wrong option values are reported through CLI11, and
// later failures are printed to stderr and end in a failing exit code.
platform::UtcTime ParseUtcTime(const std::string& text) {
  std::tm time{};
  const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &time);
  // Kept before timegm normalises the fields: 30 February comes back as 2 March, and 2 differs
  // from 30.
  const int day = time.tm_mday;
  const std::chrono::seconds sinceEpoch(timegm(&time));  // which turns 30 February into March
  // A null rest means the text did not match, and a character left there means something followed
  // the Z.
  if (!rest || *rest || time.tm_mday != day) {
    throw CLI::ValidationError("--now", "expected a time such as 2026-03-07T05:00:00Z");
  }
  return platform::UtcTime(sinceEpoch);
}

void Serve(const DriverOptions& options) {
  Driver driver(options);
  for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
    // endl flushes, so a program that waits for the answer before sending its next command is not
    // left hanging.
    std::cout << RunCommand(driver, line) << std::endl;
  }
  // Input that ends without a quit command still closes the game properly.
  driver.Quit();
}

}  // namespace
}  // namespace palvoro

int main(int argc, char** argv) {
  // With these ignored, a closed pipe or a file over the size limit makes the write fail instead
  // of killing the process.
  for (int ignored : {SIGPIPE, SIGXFSZ}) std::signal(ignored, SIG_IGN);

  CLI::App app("Plays Palvoro with no window, by a command on each line of input.", "palvoro-drive");
  palvoro::DriverOptions options;
  app.add_option("--seed", options.seed, "Seeds the random generator")->capture_default_str();
  app.add_option_function<std::string>(
         "--now", [&](const std::string& text) { options.now = palvoro::ParseUtcTime(text); },
         "The device's time at the start")
      ->type_name("2026-03-07T05:00:00Z");
  app.add_option("--locale", options.locale, "The device's language")->capture_default_str();
  if (const auto status = palvoro::ParseCommandLine(app, argc, argv, options)) return *status;
  try {
    if (options.dataDir.empty()) throw std::runtime_error("--data-dir is required");
    palvoro::Serve(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "palvoro-drive: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
