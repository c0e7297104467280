// Runs other programs without a shell and without blocking a frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace palvoro::platform {

struct ProcessCall {
  bool Done() const { return done; }
  // It ran, and exited with status 0 in time.
  bool Ok() const { return done && error.empty(); }

  bool done = false;
  std::string output;
  std::string error;
};

class Processes {
 public:
  Processes();
  ~Processes();

  // `command` is the program, found on the PATH, and its arguments. Text from outside belongs in `input`,
  // where it cannot be taken for an option. The call is done in a later Poll.
  std::shared_ptr<const ProcessCall> Run(const std::vector<std::string>& command, std::string_view input = {},
                                         double timeoutSeconds = 10);
  void Poll();
  // Blocks until every program has ended; the next Poll delivers the results.
  void Wait();

 private:
  struct Child;
  std::vector<std::unique_ptr<Child>> children;
};

// Starts a program that may outlive the game, such as a browser. False if it could not be started.
bool Launch(const std::vector<std::string>& command);

}  // namespace palvoro::platform
