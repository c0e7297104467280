// The platform's achievements and leaderboards. Here the debug log stands in for them.
#include <algorithm>

#include "core/game_log.h"
#include "engine/base/strings.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/log.h"
#include "player/user_data_manager.h"
#include "services/game_service_manager.h"

namespace palvoro {
namespace {

constexpr int kComplete = 100;

}  // namespace

void GameServiceManager::Init_SocialAPI() {
  isAndroid = isIOS = false;
  SocialLogin([](bool success) {
    if (!success) LogWarning("[GameServiceManager] Login Faill!!!!!!!!!!!!");
  });
}

void GameServiceManager::SocialLogin(std::function<void(bool)> onAnswer) {
  if (IsSocialLoginOn()) return LogDebug("Already connected to the game services.");
  StartRoutine(Authenticate(std::move(onAnswer)));
}

Routine GameServiceManager::Authenticate(std::function<void(bool)> onAnswer) {
  // Waiting a frame first means that onAnswer never runs inside the call to SocialLogin.
  co_await NextFrame();
  authenticated = Device().Reachable();
  if (onAnswer)
    onAnswer(authenticated);
  else
    LogDebug(authenticated ? "Connected to the game services." : "The game services cannot be reached.");
}

void GameServiceManager::SocialLogout() const {
  if (!IsSocialLoginOn()) LogDebug("Not connected to the game services.");
}

// Reaching the services is not enough: while both platform flags are false, as Init_SocialAPI
// leaves them, this is false and no achievement gets marked as cleared.
bool GameServiceManager::IsSocialLoginOn() const { return authenticated && (isAndroid || isIOS); }

void GameServiceManager::ShowAchievementsUI() const {
  if (IsSocialLoginOn()) LogDebug("Game services: show the achievements.");
}

void GameServiceManager::ShowLeaderboardUI() const {
  if (IsSocialLoginOn()) LogDebug("Game services: show the leaderboard.");
}

void GameServiceManager::CheckAchievement(const std::string& type, int value) {
  auto rows = DT_KX_Achievement::GetAchievementTableDataList(type);
  // Lowest threshold first, so that several reached at once are reported in order: with rows at
  // 10, 50 and 100, a value of 50 reports 10 and then 50. Rows already cleared are passed over.
  std::ranges::stable_sort(rows, {}, &AchievementRow::ach_value);
  for (const AchievementRow* row : rows)
    if (row->ach_value <= value && !Player().IsClearAchievement(row->idx)) ReportProgress(*row, kComplete);
}

void GameServiceManager::ReportProgress(const AchievementRow& row, int progress) const {
  // Tested before the connection, so a row without an id is logged as an error even when the
  // player is not connected.
  if (row.android_code.empty())
    return QFLogError(fmt::format("Achievement {} has no id on this platform.", row.idx));
  // Returning here leaves the achievement uncleared, so the next CheckAchievement with a high
  // enough value tries it again.
  if (!IsSocialLoginOn()) return;
  LogDebug(fmt::format("Game services: {} is {}% done.", row.android_code, progress));
  if (progress >= kComplete) Player().SetClearAchievement(row.idx);
}

void GameServiceManager::UpdateLeaderBoardScore(const std::string& type, int score) {
  const auto rows = DT_KX_Achievement::GetAchievementTableDataList(type);
  if (rows.empty()) return;
  // A type must lead to exactly one leaderboard row. None at all is passed over silently, while
  // two or more are an error and no score is reported, as nothing says which row is meant.
  if (rows.size() > 1) return QFLogError(fmt::format("{} has two or more leaderboard rows.", type));
  const AchievementRow& board = *rows.front();
  if (board.android_code.empty())
    return QFLogError(fmt::format("Leaderboard {} has no id on this platform.", board.idx));
  ReportScore(board.android_code, score);
}

// The attempt is logged whether or not the player is connected; a second line tells when there is
// no connection.
void GameServiceManager::ReportScore(const std::string& id, int score) const {
  LogDebug(fmt::format("\"{}\"로 \"{}\" 보고 시도", id, score));
  if (!IsSocialLoginOn()) LogDebug("로그인 상태가 아님");
}

}  // namespace palvoro
