/*
 * Runs real child processes, whose calls finish only when polled, and checks which addresses a
 * desktop agrees to open.
 */
#include "platform/processes.h"

#include <gtest/gtest.h>

#include "support/test_device.h"

namespace palvoro::platform {
namespace {

TEST(Processes, PassInputAndOutputAndReportEveryFailure) {
  Processes processes;
  // cat writes while it still reads, so sending all the input before reading any output would
  // leave both sides blocked on full pipes.
  const std::string moreThanAPipeHolds(1 << 20, 'x');
  const auto copied = processes.Run({"cat"}, moreThanAPipeHolds);
  const auto echoed = processes.Run({"echo", "$HOME; *"});
  const auto failures = {processes.Run({"false"}), processes.Run({"no-such-program"}),
                         processes.Run({"sleep", "1000"}, "", 0.05)};
  processes.Wait();
  // Wait alone does not mark a call done; its result appears with the next Poll.
  EXPECT_FALSE(copied->Done());
  processes.Poll();

  EXPECT_TRUE(copied->Ok() && copied->output == moreThanAPipeHolds);
  EXPECT_EQ(echoed->output, "$HOME; *\n");
  for (const auto& call : failures) EXPECT_TRUE(call->Done() && !call->Ok());
}

TEST(Desktop, OpensOnlyWebAndMailAddresses) {
  NullDesktop desktop;
  for (const char* address :
       {"https://example.org/a", "file:///etc/passwd", "--help", "", "mailto:a@example.org"}) {
    desktop.OpenAddress(address);
  }
  EXPECT_EQ(desktop.opened, (std::vector<std::string>{"https://example.org/a", "mailto:a@example.org"}));
}

}  // namespace
}  // namespace palvoro::platform
