/*
 * Starts programs with their streams tied to in-memory files, and collects their results without
 * waiting. Run spawns a child and hands back a shared call that stays unfinished until Poll finds
 * the child ended, copies its output and error into the call and drops the child. Destroying the
 * Processes object kills whatever still runs, while programs started by Launch are left alone.
 */
#include "platform/processes.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/files.h"
#include "platform/owned.h"

namespace palvoro::platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kWaitStep{2};

// The new process, or 0. It gets a session of its own, so that Ctrl+C in the terminal ends only the game.
pid_t Spawn(const std::vector<std::string>& command, const FileDescriptor& input,
            const FileDescriptor& output, bool errorsToOutput = false) {
  if (command.empty() || !input.Valid() || !output.Valid()) return 0;
  std::vector<char*> arguments;
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // The duplicates lose the close-on-exec flag, so the program keeps its standard streams while
  // the flagged originals close.
  posix_spawn_file_actions_adddup2(&files, input.Number(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&files, output.Number(), STDOUT_FILENO);
  if (errorsToOutput) posix_spawn_file_actions_adddup2(&files, output.Number(), STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

  pid_t process = 0;
  const int error = posix_spawnp(&process, arguments[0], &files, &attributes, arguments.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  // The error is returned, not put in errno, and `process` means nothing after one.
  return error ? 0 : process;
}

}  // namespace

// Input and output are files in memory rather than pipes, so neither side can ever block the other.
struct Processes::Child {
  ~Child() { Kill(); }

  // Waiting after the signal reaps the process; clearing the id keeps a later call from signalling
  // a stranger that was given the same number.
  void Kill() {
    if (!process) return;
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    process = 0;
  }

  bool HasEnded() {
    if (!process) return true;
    int status = 0;
    // The exit is checked before the deadline, so a program that has finished is not called too
    // slow because Poll came late.
    if (waitpid(process, &status, WNOHANG) != 0) {
      process = 0;
      if (status != 0) error = "the program failed";
    } else if (SteadyClock::now() > deadline) {
      Kill();
      error = "the program took too long";
    }
    return !process;
  }

  std::shared_ptr<ProcessCall> call = std::make_shared<ProcessCall>();
  FileDescriptor output{memfd_create("output", MFD_CLOEXEC)};
  pid_t process = 0;
  SteadyClock::time_point deadline;
  std::string error;
};

Processes::Processes() = default;
Processes::~Processes() = default;

std::shared_ptr<const ProcessCall> Processes::Run(const std::vector<std::string>& command,
                                                  std::string_view input, double timeoutSeconds) {
  Child& child = *children.emplace_back(std::make_unique<Child>());
  child.deadline = SteadyClock::now() + std::chrono::milliseconds(static_cast<long>(timeoutSeconds * 1000));
  const FileDescriptor inputFile(memfd_create("input", MFD_CLOEXEC));
  // Writing at offset 0 leaves the file position there, so the program reads its input from the
  // start.
  if (pwrite(inputFile.Number(), input.data(), input.size(), 0) == std::ssize(input)) {
    child.process = Spawn(command, inputFile, child.output);
  }
  // The child stays listed without a process, so the next Poll delivers this error like any other
  // result.
  if (!child.process) child.error = "the program could not be started";
  return child.call;
}

void Processes::Poll() {
  std::erase_if(children, [](const auto& child) {
    if (!child->HasEnded()) return false;
    // Opening the file anew by its path starts at the beginning, whereas the shared descriptor
    // stands where the program stopped writing.
    const auto output = ReadFile(fmt::format("/proc/self/fd/{}", child->output.Number()));
    *child->call = {.done = true, .output = output.value_or(""), .error = child->error};
    return true;
  });
}

void Processes::Wait() {
  while (!std::ranges::all_of(children, &Child::HasEnded)) std::this_thread::sleep_for(kWaitStep);
}

bool Launch(const std::vector<std::string>& command) {
  const FileDescriptor nothing(open("/dev/null", O_RDWR | O_CLOEXEC));
  // Whoever reads the game's standard error would otherwise have to wait for this program to end.
  const pid_t process = Spawn(command, nothing, nothing, true);
  // A thread waits so that the ended program does not linger as a zombie.
  if (process) std::thread([process] { waitpid(process, nullptr, 0); }).detach();
  return process != 0;
}

}  // namespace palvoro::platform
