// The sanitizer build's leak check, which runs as every test's process ends, must not die on its own.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace palvoro {
namespace {

#ifdef __SANITIZE_ADDRESS__

constexpr uintptr_t kPage = 4096;
// Where a block would start if the C library had put its header in front of it.
constexpr uintptr_t kJustPastAPage = 16;
constexpr int kAttempts = 64;
constexpr int kAllocationsPerAttempt = 4096;

using ThreadValue = int* (*)();

// A thread that reads the library's variable for the first time right when the allocator's next block of
// that size starts just past a page, and then waits, so that the leak check finds it running.
class StagedThread {
 public:
  explicit StagedThread(ThreadValue value)
      : thread([this, value] {
          std::vector<void*> held;  // kept, so that the allocator moves on
          held.reserve(kAllocationsPerAttempt);
          for (uintptr_t last = 0, step = 0; held.size() < kAllocationsPerAttempt;) {
            const auto next = reinterpret_cast<uintptr_t>(held.emplace_back(std::malloc(sizeof(int))));
            const uintptr_t nextStep = next - last;
            last = next;
            if (nextStep == step && (next + step) % kPage == kJustPastAPage) break;
            step = nextStep;
          }
          const bool landed = reinterpret_cast<uintptr_t>(value()) % kPage == kJustPastAPage;
          std::unique_lock lock(mutex);
          staged = landed;
          ready = true;
          changed.notify_all();
          changed.wait(lock, [this] { return finished; });
          for (void* block : held) std::free(block);
        }) {}
  ~StagedThread() {
    {
      const std::lock_guard lock(mutex);
      finished = true;
    }
    changed.notify_all();
    thread.join();
  }

  bool Staged() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return ready; });
    return staged;
  }

 private:
  std::mutex mutex;
  std::condition_variable changed;
  bool ready = false, staged = false, finished = false;
  std::thread thread;
};

// The leak check, in a process of its own so that the process may die of it: 0 if it got through.
[[noreturn]] void CheckLeaksBesideAStagedThread() {
  void* library = dlopen(PALVORO_THREAD_VALUE_MODULE, RTLD_NOW | RTLD_LOCAL);
  if (!library) std::_Exit(3);
  const auto value = reinterpret_cast<ThreadValue>(dlsym(library, "PalvoroThreadValue"));
  if (!value) std::_Exit(3);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    StagedThread thread(value);
    if (!thread.Staged()) continue;
    // Leaks are not the question here, only whether the check itself lives.
    __lsan_do_recoverable_leak_check();
    std::_Exit(0);
  }
  std::_Exit(4);  // the allocator never put a block where it was wanted
}

TEST(LeakCheck, LivesThroughThreadStorageThatStartsJustPastAPage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(CheckLeaksBesideAStagedThread(), testing::ExitedWithCode(0), "")
      << "exit status 3: the library could not be loaded; 4: the case could not be staged";
}

#else

TEST(LeakCheck, LivesThroughThreadStorageThatStartsJustPastAPage) {
  GTEST_SKIP() << "only the sanitizer build checks for leaks";
}

#endif

}  // namespace
}  // namespace palvoro
