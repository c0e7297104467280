/*
 * Runs a job through a WorkerBehaviour and directly, to see when its end is reported.
 */
#include "core/jobs/worker_behaviour.h"
#include "support/game_fixture.h"

namespace palvoro {
namespace {

struct Countdown : Worker {
  void Begin() override { left = 3; }
  void DoWork() override {
    // Run passes the exception on, yet the job must count as stopped.
    if (fails) throw std::runtime_error("broken");
    if (--left == 0) Stop();
  }

  int left = 0;
  bool fails = false;
};

using Workers = GameFixture;

TEST_F(Workers, TheEndIsReportedUnlessTheJobWasJoined) {
  auto& runner = MainCamera().Add<WorkerBehaviour>();
  int reports = 0;
  for (bool join : {false, true}) {
    runner.StartWorker(std::make_shared<Countdown>(), [&](Worker& job) { reports += job.Stopped(); });
    if (join) runner.Join();
    RunFrames(2);
    // The first round reports once; the joined second must add nothing, so the total stays 1.
    EXPECT_EQ(reports, 1);
  }
}

TEST(Worker, AJobThatThrowsHasStopped) {
  Countdown job;
  job.fails = true;
  EXPECT_THROW(job.Run(), std::runtime_error);
  EXPECT_TRUE(job.Stopped());
}

}  // namespace
}  // namespace palvoro
