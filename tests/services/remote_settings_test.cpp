/*
 * Checks where the remote settings come from and when they change: built-in values, the copy kept
 * in preferences, or a server's reply. A loopback server plays out scripted replies while the
 * tests read one setting, option, whose value tells which source is in force. A kept copy serves
 * until a sound reply replaces it, both in memory and in preferences. Server addresses and
 * preferences must be in place before the game is set up.
 */
#include "app/game.h"
#include "core/tables/table_manager.h"
#include "services/game_service_manager.h"
#include "services/services_fixture.h"
#include "support/loopback_server.h"

namespace palvoro {
namespace {

TEST(NewerVersion, ComparesNumberByNumber) {
  EXPECT_TRUE(IsNewerVersion("1.10.0", "1.9.9"));
  for (const char* published : {"1.9.0", "2.0.5", "2.0.5.1", "0", "x.9", ""})
    EXPECT_FALSE(IsNewerVersion(published, "2.0.5")) << published;
}

class BuiltInRemoteSettings : public ServicesFixture {};

TEST_F(BuiltInRemoteSettings, OpenTheRankingAndOverrideNoTableValue) {
  ASSERT_TRUE(GameServiceManager::version());
  EXPECT_TRUE(GameServiceManager::version()->rankTabView);
  // The fallback passed here is 1, so a result of 0 must come from the settings themselves.
  EXPECT_EQ(GameServiceManager::RemoteInt(&VersionCheck::B_NonPlayTuto, 1), 0);
  for (const E_AdsType key : EnumValues<E_AdsType>())
    EXPECT_EQ(TableManager::GetAdsTableData(key), DT_KX_Ads::GetAdsTableData(EnumName(key))->rate)
        << EnumName(key);
}

class RemoteSettings : public ServicesFixture {
 protected:
  static constexpr char kCached[] = R"({"option":"7"})";

  RemoteSettings() { device.preferences->SetString("VersionCheck", kCached); }
  // Left empty so that gtest does not start the game before a test has chosen its server;
  // StartWith runs the real setup afterwards.
  void SetUp() override {}
  void StartWith(const std::string& url) {
    device.settings.remoteSettingsUrl = url;
    ServicesFixture::SetUp();
  }
  static int Option() { return TableManager::GetAdsTableData(E_AdsType::option); }
};

TEST_F(RemoteSettings, TheLastRunsServeUntilASoundReplyComes) {
  const std::string sound = R"({"option": "3", "Android_version_key": "99.0"})";
  // An error status with a sound body, a body that is not JSON, JSON cut short, then the sound
  // reply. A fifth request would make at() throw.
  const std::vector<LoopbackServer::Reply> replies = {{.status = 500, .body = sound},
                                                      {.body = "<html>"},
                                                      {.body = R"({"option":"1","stage)"},
                                                      {.body = sound}};
  LoopbackServer server([&, next = size_t{0}](const auto&) mutable { return replies.at(next++); });
  StartWith(server.Url("/base/"));
  EventSpy& spy = Spy({GameEventType::UpdateAppUpgradeNotifi});

  Wait(5);
  EXPECT_EQ(server.Requests().size(), 3u);
  EXPECT_EQ(Option(), 7);
  EXPECT_EQ(device.preferences->GetString("VersionCheck"), kCached);

  Wait(10);
  ASSERT_EQ(server.Requests().size(), 4u);
  EXPECT_EQ(server.Requests()[0].method + " " + server.Requests()[0].target, "GET /base/chksvc");
  EXPECT_EQ(Option(), 3);
  // The sound reply has no such key, and it reads as 0.
  EXPECT_EQ(TableManager::GetAdsTableData(E_AdsType::ad_dictionary_time), 0);
  EXPECT_EQ(device.preferences->GetString("VersionCheck"), sound);
  // Four replies but one event: the three bad ones announce nothing.
  EXPECT_EQ(spy.received.size(), 1u);
  EXPECT_TRUE(GameServiceManager::BuildVersionCheck());
}

TEST_F(RemoteSettings, AReplyOrKeptCopyLongerThanAnyRecordIsNeitherReadNorKept) {
  // Spaces keep the JSON valid, so length alone can be the reason for refusing it. Options 5, 4
  // and 3 tell the kept copy, the first reply and the retry apart.
  const std::string padding(70'000, ' ');
  device.preferences->SetString("VersionCheck", R"({"option":"5")" + padding + "}");
  const std::vector<LoopbackServer::Reply> replies = {{.body = R"({"option":"4")" + padding + "}"},
                                                      {.body = R"({"option":"3"})"}};
  LoopbackServer server([&, next = size_t{0}](const auto&) mutable { return replies.at(next++); });
  StartWith(server.Url());
  EXPECT_NE(Option(), 5);
  EXPECT_FALSE(device.preferences->Has("VersionCheck"));
  Wait(1);
  EXPECT_NE(Option(), 4);
  EXPECT_FALSE(device.preferences->Has("VersionCheck"));
  Wait(2);
  EXPECT_EQ(Option(), 3);
  EXPECT_EQ(device.preferences->GetString("VersionCheck"), R"({"option":"3"})");
}

TEST_F(RemoteSettings, ARefusedConnectionChangesNothing) {
  StartWith(LoopbackServer(LoopbackServer::Reply{}).Url());
  Wait(5);
  EXPECT_EQ(Option(), 7);
  EXPECT_EQ(PopupCount(), 0u);
}

TEST_F(RemoteSettings, TheGameStartsWhileTheServerSaysNothing) {
  const LoopbackServer silent(LoopbackServer::Reply{.hang = true});
  device.settings.remoteSettingsUrl = silent.Url();
  EventSpy& spy = Spy({GameEventType::TitleInit, GameEventType::UpdateAppUpgradeNotifi});
  // Built here rather than through StartWith, once the spy is listening, so that TitleInit is not
  // missed. The frames that follow must not wait for the server, which never answers.
  Instantiate("GameManager", BuildGameManager);
  RunFramesWithoutWaiting(60);
  EXPECT_EQ(spy.Count(GameEventType::TitleInit), 1);
  EXPECT_EQ(spy.Count(GameEventType::UpdateAppUpgradeNotifi), 0);
  EXPECT_EQ(Option(), 7);
}

}  // namespace
}  // namespace palvoro
