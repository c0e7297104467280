/*
 * Tests the manager that ties the game to outside services: reminders, the consent and rating
 * questions, achievements, analytics and the profile pictures of other players. The first half
 * moves a virtual clock or sends events and looks at what reached the desktop or the event log.
 * The second half fetches pictures over real local connections, where a picture passes from the
 * server to a file in the day's folder and to a texture in memory, and an event announces it. The
 * servers answer on threads of their own, so some tests must let real time pass as well as frames.
 */
#include "services/game_service_manager.h"

#include <thread>

#include "core/game/game_manager.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/flurry_manager.h"
#include "services/cloud/firebase_manager.h"
#include "services/services_fixture.h"
#include "support/holding_server.h"
#include "support/loopback_server.h"

namespace palvoro {
namespace {

using testing::ElementsAre;
using testing::Key;
using testing::Pair;

class GameServices : public ServicesFixture {
 protected:
  static GameServiceManager& Manager() { return GameServiceManager::Instance(); }
  // The clock jumps in one step, and the frames afterwards give whatever has fallen due the chance
  // to fire.
  void PassHours(double hours) {
    platform::VirtualClockOf(device).Advance(hours * 3600);
    RunFrames();
  }
};

TEST_F(GameServices, ASecondStartUpAddsNoSecondAdManager) {
  Game().SecondInit();
  EXPECT_EQ(Manager().GetNode().GetAll<ADManager>().size(), 1u);
}

TEST_F(GameServices, RemindersFallDueByTheirRowsUntilTheyAreSwitchedOffAndAgainOnceSwitchedOn) {
  Player().SetPushOn(true);  // at 05:00 UTC
  Player().SetPushOn(true);  // already on: nothing is scheduled twice
  // This takes the clock to 17:54, and the next step to 18:06, so the evening's reminder lies
  // between them. Eleven hours later, at 05:06, the one due a day after the switch has come as
  // well.
  PassHours(12.9);
  EXPECT_TRUE(desktop.notifications.empty());
  PassHours(0.2);
  ASSERT_EQ(desktop.notifications.size(), 1u);
  EXPECT_EQ(desktop.notifications[0].text, "Today's puzzle is ready.");
  PassHours(11);
  EXPECT_EQ(desktop.notifications.size(), 2u);

  Player().SetPushOn(false);
  PassHours(30);
  EXPECT_EQ(desktop.notifications.size(), 2u);
  // At 11:06 UTC: the evening's reminder falls due that day, the others a day and three days after the
  // switch.
  Player().SetPushOn(true);
  PassHours(6.8);
  EXPECT_EQ(desktop.notifications.size(), 2u);
  PassHours(0.2);
  EXPECT_EQ(desktop.notifications.size(), 3u);
  PassHours(100);
  // The evening's reminder does not repeat, so just the other two are added. The three-day
  // reminder of the first switch would also have fallen in this stretch, and a count of 5 shows
  // that switching off dropped it.
  EXPECT_EQ(desktop.notifications.size(), 5u);
}

TEST_F(GameServices, TheRatingIsAskedForUntilThePlayerSaysYes) {
  device.settings.storePageUrl = "https://store.example/palvoro";
  EXPECT_FALSE(Manager().CheckService_AskPush(24));
  EXPECT_TRUE(Manager().CheckService_AskPush(25));
  // This event closes the open question without a tap.
  SendGameEvent(GameEventType::AutoRun);
  Wait(1);
  EXPECT_EQ(PopupCount(), 0u);

  EXPECT_TRUE(Manager().CheckService_AskRating(80));
  Wait(1);
  ASSERT_TRUE(Tap("OnClickYes"));
  EXPECT_THAT(desktop.opened, ElementsAre(device.settings.storePageUrl));
  // 25 would be a time to ask, but a yes ends the asking.
  EXPECT_FALSE(Manager().CheckService_AskRating(25));
}

TEST_F(GameServices, TheConsentQuestionThrowsTheSwitch) {
  EXPECT_TRUE(Manager().CheckService_AskPush(4));
  Wait(1);
  ASSERT_TRUE(Tap("OnClickButton_Agree"));
  EXPECT_TRUE(Player().GetPushOn());
  Manager().CheckService_AskPush(4);
  // Here the event arrives while the consent question is open, and it counts as a no: the switch
  // that was on goes off.
  SendGameEvent(GameEventType::AutoRun);
  EXPECT_FALSE(Player().GetPushOn());
}

TEST_F(GameServices, AchievementsAreReportedOnlyOnAPlatformThatHasThem) {
  Manager().CheckAchievement("stage_clear", 50);
  EXPECT_FALSE(Player().IsClearAchievement(1));
  Manager().isAndroid = true;
  Manager().CheckAchievement("stage_clear", 50);
  // One count can complete several achievements: 50 stages are enough for the first two but not
  // for the third.
  EXPECT_TRUE(Player().IsClearAchievement(1) && Player().IsClearAchievement(2));
  EXPECT_FALSE(Player().IsClearAchievement(3));
}

TEST_F(GameServices, EventsLeaveOutWhatIsEmpty) {
  FirebaseManager::SendFireBaseLog("watch_ad_stage", 7, 0, true, 2.5, 1);
  RunFrames();
  // ElementsAre admits no further entries, so a value left out has to be missing altogether and
  // not sent as blank text.
  EXPECT_THAT(TakeEvent("watch_ad_stage").value(),
              ElementsAre(Pair("ADID", testing::SizeIs(36)), Pair("STAGE", "7"), Pair("COUNT", "1")));
  FacebookManager::SendFaceBookLog("user", "logo_start", "", "", "00");
  // The dates are the day of the test's clock, 7 March 2026, written as year, month and day with
  // two digits each.
  EXPECT_THAT(TakeEvent("user").value(),
              ElementsAre(Pair("install_date", "260307"), Pair("log_date", "260307"), Key("option1"),
                          Pair("option4", "00")));
}

TEST_F(GameServices, TheSecondAnalyticsServiceStartsOnlyWithItsKey) {
  EXPECT_FALSE(Manager().GetNode().Get<FlurryManager>()->Started());
  device.settings.analyticsKey = "ABCDEFGHIJ0123456789";
  // The manager made at start-up stays as it was, so a new one is added once the key is set and
  // gets two frames to start.
  const auto& withKey = MainCamera().AddChild("Analytics").Add<FlurryManager>();
  RunFrames(2);
  EXPECT_TRUE(withKey.Started());
}

// Adds what the picture tests share: a tiny valid picture, the names of cached files and ways to
// wait for servers.
class ProfilePictures : public GameServices {
 protected:
  static constexpr auto kEvent = GameEventType::Update_FriendPicture;

  // Searches the whole data folder and not just the day's, so a picture written to the wrong place
  // in it shows up too. The order of the files is unspecified, which is why the tests expect one
  // file or none.
  std::vector<std::string> CachedFiles() const {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(device.paths.data))
      if (entry.path().extension() == ".png")
        files.push_back(entry.path().lexically_relative(device.paths.data));
    return files;
  }

  // A file of the day's folder, as it is named there.
  static std::string Cached(const std::string& name) {
    return Manager().ProfilePictureFile(name).lexically_relative(Device().paths.data);
  }
  // Runs frames until `done` holds, with the servers' threads given time to answer between them; false if it
  // never does.
  template <class Done>
  bool FramesUntil(Done done) {
    // At least five seconds of real time in all, in steps of 5 milliseconds. Moving the virtual
    // clock would not give the servers' threads time to work.
    for (int tries = 0; tries < 1000; ++tries) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      RunFramesWithoutWaiting(1);
    }
    return done();
  }
  static platform::Image Noise(int width, int height) {
    platform::Image noise{width, height};
    uint32_t seed = 7;
    for (int i = 0; i < 4 * width * height; ++i) {
      // A fixed seed gives the same picture on every run. The overflow is intended, as unsigned
      // arithmetic wraps around, and noise hardly compresses, which keeps the encoded file large.
      // Each fourth byte is the alpha value and stays at 255.
      seed = seed * 1'103'515'245 + 12'345;
      noise.pixels.push_back(i % 4 == 3 ? 255 : static_cast<uint8_t>(seed >> 16));
    }
    return noise;
  }

  // Two by two pixels of four bytes each make the 16 bytes.
  const std::string png = platform::EncodePng({2, 2, std::vector<uint8_t>(16, 255)});
};

TEST_F(ProfilePictures, AreFetchedOnceADayUnderASafeName) {
  LoopbackServer server([&, calls = 0](const auto&) mutable {
    // The first request fails and later ones succeed, so one picture costs two requests.
    return LoopbackServer::Reply{.status = ++calls == 1 ? 500 : 200, .body = png};
  });
  EventSpy& spy = Spy({kEvent});
  // Used as a path, this name would climb out of the folder.
  const auto ask = [&] { Manager().UpdateTextureProfile(kEvent, server.Url("/me.png"), "../../x"); };
  ask();
  // Asked for again while the first fetch is still under way, which must start no second one: one
  // event follows.
  ask();
  Wait(3);
  EXPECT_EQ(spy.Count(kEvent), 1);
  EXPECT_THAT(CachedFiles(), ElementsAre(Cached("../../x")));
  EXPECT_THAT(Cached("../../x"), testing::MatchesRegex("CashPicture/20260307/[0-9a-f]{64}\\.png"));

  Manager().ClearProfile();
  // With the textures gone from memory, the picture comes from its file. The event is there
  // without a wait, and the server has still seen two requests.
  ask();
  EXPECT_EQ(spy.Count(kEvent), 2);
  EXPECT_TRUE(Manager().GetProfileTexture("../../x"));
  EXPECT_EQ(server.Requests().size(), 2u);

  PassHours(24);
  ask();
  Wait(1);
  // The new day fetches the picture again and removes the old day's folder content, so one file
  // remains.
  EXPECT_THAT(CachedFiles(), ElementsAre(Cached("../../x")));
  EXPECT_TRUE(Cached("../../x").starts_with("CashPicture/20260308/"));

  // However long a name is, its file's name is short.
  const std::string longName(1'000, 'n');
  Manager().UpdateTextureProfile(kEvent, server.Url("/me.png"), longName);
  Wait(1);
  Manager().ClearProfile();
  Manager().UpdateTextureProfile(kEvent, server.Url("/me.png"), longName);
  EXPECT_TRUE(Manager().GetProfileTexture(longName));
  // The third request was for the new day and the fourth for the long name. After clearing, the
  // long name is found again by its file and needs no fifth.
  EXPECT_EQ(server.Requests().size(), 4u);
}

TEST_F(ProfilePictures, ASilentOrRefusingServerHoldsUpNoOtherPicture) {
  const LoopbackServer silent(LoopbackServer::Reply{.hang = true}), sound(LoopbackServer::Reply{.body = png});
  Manager().UpdateTextureProfile(kEvent, silent.Url(), "silent");
  // This server is a temporary that is gone at the end of the statement, so by the time of the
  // fetch nothing listens at its address.
  Manager().UpdateTextureProfile(kEvent, LoopbackServer(LoopbackServer::Reply{}).Url(), "refusing");
  Manager().UpdateTextureProfile(kEvent, sound.Url(), "sound");
  // Ends as soon as the good picture is there, or after about ten seconds of real time.
  for (int tries = 0; tries < 2000 && !Manager().GetProfileTexture("sound"); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    RunFramesWithoutWaiting(1);
  }
  EXPECT_THAT(CachedFiles(), ElementsAre(Cached("sound")));
}

TEST_F(ProfilePictures, NothingButASmallPictureFromTheWebIsTaken) {
  const auto secret = NewTempFolder() / "secret.png";
  // The file holds a valid picture, so its address is the one reason to refuse it, whether given
  // directly or reached by a redirect.
  platform::WriteFile(secret, png);
  const std::string local = "file://" + secret.string();
  LoopbackServer server([&](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
    if (request.path == "/redirect") return {.status = 302, .headers = {{"Location", local}}};
    // The huge reply starts with a valid picture and adds 2097152 blanks, so its length alone
    // rules it out. The text arrives with a good status but cannot be decoded.
    return {.body = request.path == "/huge" ? png + std::string(2 << 20, ' ') : "no picture"};
  });
  EventSpy& spy = Spy({kEvent});
  for (const std::string& url : {local, server.Url("/redirect"), server.Url("/huge"), server.Url("/text")})
    Manager().UpdateTextureProfile(kEvent, url, url);
  Wait(5);
  EXPECT_EQ(spy.Count(kEvent), 0);
  EXPECT_THAT(CachedFiles(), testing::IsEmpty());
  // A reply that is no usable picture is final and is not asked for again, unlike a server error.
  for (const char* path : {"/huge", "/text"})
    EXPECT_EQ(std::ranges::count(server.Requests(), path, &LoopbackServer::Request::path), 1) << path;
}

TEST_F(ProfilePictures, AreKeptSmallAndOnlyTheNewestStayInMemory) {
  const auto square = [](int width, int height) {
    return platform::EncodePng({width, height, std::vector<uint8_t>(4 * width * height, 200)});
  };
  LoopbackServer server([&](const LoopbackServer::Request& request) {
    return LoopbackServer::Reply{.body = request.path == "/photo" ? square(640, 480) : square(2048, 1024)};
  });
  EventSpy& spy = Spy({kEvent});
  Manager().UpdateTextureProfile(kEvent, server.Url("/photo"), "photo");
  Manager().UpdateTextureProfile(kEvent, server.Url("/poster"), "poster");
  Wait(1);
  // The photo of 640 by 480 is taken, but the poster of 2048 by 1024 is too large and sends no
  // event.
  EXPECT_EQ(spy.Count(kEvent), 1);
  ASSERT_TRUE(Manager().GetProfileTexture("photo"));
  // The longer side is brought down to 128, a fifth of 640, and 480 shrinks alike to 96.
  EXPECT_EQ(Manager().GetProfileTexture("photo")->size, Vec2(128, 96));
  EXPECT_FALSE(Manager().GetProfileTexture("poster"));

  // Pictures fetched earlier in the day come from their files, which hold them at the size that is kept.
  EXPECT_EQ(platform::LoadImage(Manager().ProfilePictureFile("photo"))->width, 128);
  for (int i = 0; i < 100; ++i) {
    // The file is put in place first, so the picture is there without a server and without a wait.
    platform::WriteFile(Manager().ProfilePictureFile(std::to_string(i)), png);
    Manager().UpdateTextureProfile(kEvent, "", std::to_string(i));
  }
  // A hundred newer pictures push the photo out while all of them stay, so memory holds 100.
  EXPECT_FALSE(Manager().GetProfileTexture("photo"));
  EXPECT_TRUE(Manager().GetProfileTexture("0") && Manager().GetProfileTexture("99"));
  Manager().UpdateTextureProfile(kEvent, "", "photo");
  EXPECT_TRUE(Manager().GetProfileTexture("photo"));
  // The photo's return drops the oldest, although it was looked up just before: reading a texture
  // does not make it newer.
  EXPECT_FALSE(Manager().GetProfileTexture("0"));
}

TEST_F(ProfilePictures, AFailingOneIsAskedForAFewTimesAndOnlyWhileItIsShown) {
  LoopbackServer server([](const LoopbackServer::Request& request) {
    return LoopbackServer::Reply{.status = request.path == "/refused" ? 404 : 503};
  });
  const auto asked = [&](const char* path) {
    return std::ranges::count(server.Requests(), path, &LoopbackServer::Request::path);
  };
  bool onShow = true;
  Manager().UpdateTextureProfile(kEvent, server.Url("/failing"), "failing");
  Manager().UpdateTextureProfile(kEvent, server.Url("/refused"), "refused");
  // The function is asked again while the fetch goes on, so changing onShow steers a request
  // already made. The variable has to outlive it.
  Manager().UpdateTextureProfile(kEvent, server.Url("/hidden"), "hidden", [&] {
    return onShow ? GameServiceManager::Want::Now : GameServiceManager::Want::Gone;
  });
  Wait(3);
  EXPECT_EQ(asked("/hidden"), 2);
  onShow = false;
  Wait(120);
  // An error of the server's is tried four times in all before it is given up, while a 404 ends it
  // at the first reply. The hidden one stops at the two requests made while it was shown.
  EXPECT_EQ(asked("/failing"), 4);
  EXPECT_EQ(asked("/refused"), 1);
  EXPECT_EQ(asked("/hidden"), 2);

  // Given up on for the run; but one that stopped only because nothing showed it is asked for again.
  for (const char* name : {"failing", "refused", "hidden"})
    Manager().UpdateTextureProfile(kEvent, server.Url(fmt::format("/{}", name)), name);
  Wait(1);
  EXPECT_EQ(asked("/failing"), 4);
  EXPECT_EQ(asked("/refused"), 1);
  // Two requests from before and one new one.
  EXPECT_EQ(asked("/hidden"), 3);
}

TEST_F(ProfilePictures, AFewAreFetchedAtOnceAndOnlyWhileTheyAreWanted) {
  using Want = GameServiceManager::Want;
  // Keeps its connections open, so that those in progress at the same time can be counted.
  HoldingServer holding;
  std::map<std::string, Want> wants;
  for (int i = 0; i < 30; ++i) {
    const std::string name = fmt::format("{}", i);
    wants[name] = i % 2 ? Want::Later : Want::Now;
    // The map is captured by reference, so changing an entry later redirects the request at once.
    // The name is copied because it ends with its round of the loop.
    Manager().UpdateTextureProfile(kEvent, holding.Url("/" + name), name,
                                   [&wants, name] { return wants[name]; });
  }
  EXPECT_TRUE(FramesUntil([&] { return holding.Open() == 4; }));
  // Gives a fifth connection time to appear before it is ruled out.
  RunFramesWithoutWaiting(10);
  EXPECT_EQ(device.http->InFlight(), 4u);

  // Those scrolled away are stopped and their connections closed; the others take their places in turn, the
  // rows out of reach last, and a row that shows another player starts nothing.
  for (auto& [name, want] : wants) want = want == Want::Now ? Want::Gone : Want::Now;
  // The four in progress had even numbers and are dropped. Four odd ones replace them, which makes
  // eight connections in all but still four at a time.
  EXPECT_TRUE(FramesUntil([&] { return holding.Made() == 8 && holding.Open() == 4; }));
  for (auto& [name, want] : wants) want = Want::Gone;
  EXPECT_TRUE(FramesUntil([&] { return holding.Open() == 0; }));
  RunFramesWithoutWaiting(10);
  EXPECT_EQ(holding.MostOpen(), 4u);
  // Eleven of the fifteen odd ones were still waiting when nothing was wanted any more, and none
  // of them may connect.
  EXPECT_EQ(holding.Made(), 8u);
  EXPECT_EQ(device.http->InFlight(), 0u);
}

TEST_F(ProfilePictures, TheDaysFolderKeepsSmallCopiesUpToItsBound) {
  const std::string photo = platform::EncodePng(Noise(600, 450));
  // Makes sure that the photo is far larger than what may be kept of it, or the size check below
  // would prove nothing.
  ASSERT_GT(photo.size(), 500'000u);
  LoopbackServer server(LoopbackServer::Reply{.body = photo});
  // Enough of the day's pictures already, the oldest first.
  const std::string earlier = platform::EncodePng(Noise(128, 128));
  // Noise of 128 by 128 holds 49152 bytes of colour, so 220 such files come to about 10.8 million
  // bytes, more than the bound of 10485760.
  for (int i = 0; i < 220; ++i) {
    const auto file = Manager().ProfilePictureFile(fmt::format("earlier {}", i));
    platform::WriteFile(file, earlier);
    // The times run from two hours ago in steps of a second, which makes number 0 the oldest and
    // number 219 the newest.
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() -
                                               std::chrono::hours(2) + std::chrono::seconds(i));
  }
  Manager().UpdateTextureProfile(kEvent, server.Url(), "photo");
  Wait(1);
  ASSERT_TRUE(Manager().GetProfileTexture("photo"));
  uintmax_t total = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(Manager().ProfilePictureFile("photo").parent_path()))
    total += entry.file_size();
  EXPECT_LE(total, 10u << 20);
  // Stored at 128 by 96 and not as it was sent, the photo has 36864 bytes of colour.
  EXPECT_LT(std::filesystem::file_size(Manager().ProfilePictureFile("photo")), 60'000u);
  // Room is made from the oldest end, so the newest of the earlier files has to survive.
  EXPECT_FALSE(std::filesystem::exists(Manager().ProfilePictureFile("earlier 0")));
  EXPECT_TRUE(std::filesystem::exists(Manager().ProfilePictureFile("earlier 219")));
}

}  // namespace
}  // namespace palvoro
