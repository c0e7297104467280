/*
 * Shows or hides a feature by its row in the content lock table, and may start the lobby lesson as
 * the daily button opens.
 */
#include "lobby/tutorial/content_lock.h"

#include "core/game/game_manager.h"
#include "core/game_log.h"
#include "core/tables/guidance_tables.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "player/user_data_manager.h"

namespace palvoro {

void QFContentLock::CheckContents() {
  if (Game().dontContentsLock) return SetActive(true);
  const ContentLockRow* lock = DT_KX_Tutorial::GetTutorialTableContentLockData(lockName);
  // Without a row the object keeps its present state.
  if (!lock) return QFLogError("잠금 기능에 대한 테이블 정보가 없습니다. 이름 : " + lockName);

  // Any other type of lock stays closed, whatever has been cleared.
  const bool open = (lock->type == "stage" || lock->type == "lobby") && IsStageOrderCleared(lock->v1);
  if (open && lock->type == "lobby" && lockName == "daily_btn" && TutorialManager::Instance().TutorialOn() &&
      Player().FirstMainGameTuto())
    TutorialManager::Instance().CheckTutorial("training_lobby");
  SetActive(open);
}

}  // namespace palvoro
