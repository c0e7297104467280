/*
 * Checks that jobs run away from the calling thread and that their results arrive only through
 * `Poll`. Both tests hold the first job at a gate to control what has started.
 */
#include "platform/jobs.h"

#include <gtest/gtest.h>

#include <future>

namespace palvoro::platform {
namespace {

TEST(Jobs, RunOnTheirThreadAndAreDeliveredInOrderInALaterPoll) {
  Jobs jobs;
  std::promise<void> release;
  const std::shared_future<void> gate = release.get_future().share();
  const auto first = jobs.Run<std::thread::id>([gate] {
    gate.wait();
    return std::this_thread::get_id();
  });
  const auto second = jobs.Run<int>([] { return 2; });
  // Nothing waits for a job that takes long.
  jobs.Poll();
  EXPECT_FALSE(first->Done() || second->Done());
  EXPECT_EQ(jobs.Pending(), 2u);

  // The gate has to open before `Wait`, which would otherwise wait for a job that cannot end.
  release.set_value();
  jobs.Wait();
  EXPECT_FALSE(first->Done());
  jobs.Poll();
  ASSERT_TRUE(first->Done() && second->Done());
  EXPECT_NE(first->result, std::this_thread::get_id());
  EXPECT_EQ(second->result, 2);
  EXPECT_EQ(jobs.Pending(), 0u);
}

TEST(Jobs, OneWhoseCallIsDroppedBeforeItStartsIsNotRun) {
  Jobs jobs;
  std::promise<void> release;
  const std::shared_future<void> gate = release.get_future().share();
  const auto holding = jobs.Run<bool>([gate] {
    gate.wait();
    return true;
  });
  bool ran = false;
  // The returned call is discarded at the end of this statement, while the first job still holds
  // the gate.
  jobs.Run<bool>([&ran] { return ran = true; });
  // A job that throws must still end as done, or its caller would wait forever.
  const auto failing = jobs.Run<int>([]() -> int { throw std::bad_alloc(); });
  release.set_value();
  jobs.Wait();
  jobs.Poll();
  EXPECT_TRUE(holding->Done() && holding->result);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(failing->Done());
}

}  // namespace
}  // namespace palvoro::platform
