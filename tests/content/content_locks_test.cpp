// A button that a template locks away until some stage names its lock; the tutorial table must know each
// name, or the button is never locked and never taught.
#include "core/tables/guidance_tables.h"
#include "engine/scene/scenes.h"
#include "lobby/tutorial/content_lock.h"
#include "support/scenario.h"

namespace palvoro {
namespace {

class ContentLocks : public Scenario {
 protected:
  void ExpectEveryLockHasARow(std::set<std::string>& seen) {
    for (const QFContentLock* lock : MainCamera().GetAllInChildren<QFContentLock>(Inactive::Include)) {
      seen.insert(lock->lockName);
      EXPECT_NE(DT_KX_Tutorial::GetTutorialTableContentLockData(lock->lockName), nullptr)
          << "DT_KX_Tutorial.content_lock has no row " << lock->lockName;
    }
  }
};

TEST_F(ContentLocks, EveryLockOnTheLobbyAndTheBoardHasARow) {
  std::set<std::string> seen;
  StartInLobby(3);
  ExpectEveryLockHasARow(seen);
  Tap("OnClickLevel");
  WaitForBoard();
  ExpectEveryLockHasARow(seen);
  EXPECT_THAT(seen, testing::IsSupersetOf({"daily_btn", "shuffle_btn", "light_btn", "magnifier_btn"}));
}

}  // namespace
}  // namespace palvoro
