#include "platform/jobs.h"

#include <atomic>
#include <thread>

namespace palvoro::platform {
namespace {

TEST(Jobs, AJobIsHeardOfInTheNextPollAfterItEndsAndADroppedOneStillEnds) {
  Jobs jobs;
  std::atomic<bool> release = false;
  std::atomic<int> ended = 0;
  const auto call = jobs.Run<std::thread::id>([&] {
    while (!release) std::this_thread::yield();
    ++ended;
    return std::this_thread::get_id();
  });
  jobs.Run<int>([&] { return ++ended; });  // dropped at once
  jobs.Poll();
  EXPECT_FALSE(call->Done()) << "done before it could end";

  release = true;
  jobs.Wait();
  EXPECT_EQ(ended, 2);
  EXPECT_FALSE(call->Done()) << "done before a poll";
  jobs.Poll();
  ASSERT_TRUE(call->Done());
  EXPECT_NE(call->result, std::this_thread::get_id());
}

}  // namespace
}  // namespace palvoro::platform
