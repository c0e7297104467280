// The game's door to the device's services: remote settings, notifications, the store page, sharing, profile
// pictures, achievements and leaderboards. It lasts as long as the game, so the other services run their
// routines on it too.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "core/events/game_event_type.h"
#include "core/tables/guidance_tables.h"
#include "core/tables/progress_tables.h"
#include "engine/draw/picture.h"
#include "engine/scene/node.h"
#include "engine/scene/singleton.h"
#include "platform/http.h"
#include "services/remote/version_check.h"

namespace palvoro {

class GameServiceManager : public Component, public Singleton<GameServiceManager> {
 public:
  // Harmless twice.
  void Init();

  // ---- Remote settings

  // Empty until some have been decoded. Read it afresh each time: a reply may replace it in any frame.
  static std::optional<VersionCheck>& version() { return PerRun<std::optional<VersionCheck>>(); }
  // A remote number, as in RemoteInt(&VersionCheck::mission_time, 8).
  static int RemoteInt(std::string VersionCheck::*field, int fallback);
  // Whether a newer version of the game has been published.
  static bool BuildVersionCheck();
  void StartFetchRemoteConfig();

  // ---- Notifications, rating and sharing

  // Schedules the reminders, once a run, or cancels them if they are switched off.
  void Init_NotificationManager();
  void CancelAllNotifications();
  void ScheduleNotification(const PushRow& row);
  void ScheduleNotification(int seconds, const std::string& title, const std::string& desc, int id);

  // Each tells whether it opened a question.
  bool CheckService_AskRating(int stage);
  bool CheckService_AskPush(int stage);
  void RequestStoreReview();
  void GoStore();

  bool SendScreenShot(const platform::Image& picture);
  // Shares the words that invite a friend to the game.
  void SendInvitation();

  // ---- Profile pictures, kept on disk for the day

  // How much a picture is wanted where it is shown: no longer (its row shows another player, or is gone), not
  // yet (its row is out of reach of the view), or now.
  enum class Want { Gone, Later, Now };
  using Shown = std::function<Want()>;

  // Sends the event, with the name, once the picture is there: at once if it was fetched earlier today. A few
  // are downloaded at once, the others wait their turn, and one that nothing wants any more is dropped, even
  // under way. With no `shown`, the picture is wanted now for as long as its few tries last.
  void UpdateTextureProfile(GameEventType callEventType, const std::string& url, const std::string& name,
                            Shown shown = {});
  // None until then, and none again once enough newer ones have come.
  PictureRef GetProfileTexture(const std::string& name) const;
  // Where today's copy of a player's picture is kept, under a name made from the player's, whatever its
  // length.
  static std::filesystem::path ProfilePictureFile(const std::string& name);
  void ClearProfile() { profileTexture.clear(); }

  // ---- Achievements and leaderboards. No platform offers them to this build, so both flags stay false.

  bool isAndroid = false;
  bool isIOS = false;

  void SocialLogin(std::function<void(bool success)> onAnswer = {});
  void SocialLogout() const;
  bool IsSocialLoginOn() const;
  void ShowAchievementsUI() const;
  void ShowLeaderboardUI() const;
  void CheckAchievement(const std::string& type, int value);
  void UpdateLeaderBoardScore(const std::string& type, int score);

 private:
  Routine GetServerData();

  struct PictureDownload {
    std::vector<Shown> shown;
    std::shared_ptr<const platform::HttpCall> call;  // while under way
  };
  Routine DownLoadPicture(std::string url, std::filesystem::path file, std::string name,
                          GameEventType callEventType);
  void KeepProfileTexture(const std::string& name, platform::Image image);
  Want WantOf(const PictureDownload& download) const;
  // Makes room in the day's folder for a file of so many bytes.
  void TrimPictureFolder(const std::filesystem::path& today, size_t adding);

  void Init_SocialAPI();
  Routine Authenticate(std::function<void(bool success)> onAnswer);
  void ReportProgress(const AchievementRow& row, int progress) const;
  void ReportScore(const std::string& id, int score) const;

  bool FirstCall = false;
  bool notiManagerInitDone = false;
  bool authenticated = false;

  std::vector<std::pair<std::string, PictureRef>> profileTexture;  // the oldest first
  std::map<std::string, PictureDownload> saveTexture;              // the names being downloaded
  std::set<std::string> noPicture;                                 // those given up on in this run
  size_t picturesInFlight = 0;
};

}  // namespace palvoro
