// Several installations that share one cloud file.
#include <gmock/gmock.h>

#include "engine/runtime.h"
#include "platform/files.h"
#include "platform/shared_store.h"
#include "platform/sqlite/database.h"
#include "player/storage/cloud_copy.h"
#include "player/storage/save_text.h"
#include "player/user_data_manager.h"
#include "services/social/facebook_manager.h"
#include "support/scenario.h"

namespace palvoro {
namespace {

// The fixture holds its own handle on the cloud file that the settings point the game to, so a
// test can read what the game has uploaded and plant what the game will find. Installations come
// and go within a test, while this file stays.
class CloudSave : public Scenario {
 protected:
  CloudSave() { UseSettings(fmt::format(R"({{"cloudFile": "{}"}})", file.string())); }

  // exchange returns the old value, so the first call has nothing to quit and each later one ends
  // the running game before its options change. The new data folder is what makes it another
  // installation.
  void StartNewInstallation(int stage, E_PuzzleLanguage language = E_PuzzleLanguage::English) {
    if (std::exchange(running, true)) Quit();
    options.dataDir = NewTempFolder();
    StartInLobby(stage, {}, language);
  }
  void BackToTheLobby() {
    Wait(3);
    ClosePopups();
    WaitForScreen("Lobby");
  }
  void TapAccountButton() {
    Tap("OnClickButtonOne");
    Tap("OnClick_FacebookDisconnect");
  }
  // One button serves for signing in and out, so the connect button is expected only while the
  // player isn't linked. This returns without waiting for the outcome, which lets a test look for
  // an error notice; Join goes on to the lobby.
  void SignIn(const std::string& name) {
    TapAccountButton();
    if (!Player().AlreadyFbConnected()) Tap("OnClickConnect");
    EnterProfile(name);
  }
  void Join(const std::string& name) {
    SignIn(name);
    BackToTheLobby();
  }

  // The name goes into the id as it is, so callers pass it in lower case: what a player signs in
  // to as "Ada" lies under profile-ada.
  static platform::SharedStore::Path NodeOf(const std::string& name) {
    return {"USERS", "FACEBOOK", "profile-" + name};
  }
  std::map<std::string, std::string> Copy(const std::string& name) {
    return cloud.Children(NodeOf(name)).value();
  }
  // Writes past the game, so the text may be damaged or belong to an older format.
  void Plant(const std::string& name, const std::string& child, const std::string& text) {
    auto path = NodeOf(name);
    path.push_back(child);
    cloud.Set(path, text);
  }

  // Must stay above cloud, which is constructed from it. Both exist before the constructor's body
  // writes the path into the settings.
  const std::filesystem::path file = NewTempFolder() / "cloud.db";
  platform::SharedStore cloud{file};
  bool running = false;
};

TEST_F(CloudSave, ProgressIsRestoredOnAnotherInstallation) {
  StartNewInstallation(12, E_PuzzleLanguage::French);
  const int gold = Player().GetGold();
  Join("Ada");
  EXPECT_EQ(Player().GetGold(), gold + 200);
  // Nothing is saved by hand here: stage 13 has to be in the cloud by the time the next
  // installation has made this one quit.
  Player().SetLastStage(13);

  StartNewInstallation(3);
  // Another spelling of the name must lead to the same copy. The gold below is the first
  // installation's with its 200 for linking, and a second 200 isn't added.
  Join("ADA");
  EXPECT_EQ(PuzzleLanguage(), E_PuzzleLanguage::French);
  EXPECT_EQ(Player().LastStage(), 13);
  EXPECT_EQ(Player().GetGold(), gold + 200);
  // The restored French record must not replace the English one that this installation played to
  // stage 3.
  ASSERT_TRUE(Player().LoadOtherPuzzleLanguageData(E_PuzzleLanguage::English));
  EXPECT_EQ(Player().LastStage(), 3);
}

// Linking puts the progress in the cloud at once, beside the shared record, so that the cloud never holds
// less than the player has: on the first link, and on a later one after play while logged out.
TEST_F(CloudSave, LinkingUploadsTheProgressAtOnce) {
  // Reads the stage out of the uploaded text itself. A container without an English record gives
  // 0, so the expectation fails instead of a null pointer being followed.
  const auto cloudStage = [this] {
    const auto container = ParseContainer(DecodeSaveText(Copy("ada").at("Version_10_Data")));
    const UserData* english = container.record ? container.record->info.Find("English") : nullptr;
    return english ? static_cast<int>(english->lastStage) : 0;
  };
  StartNewInstallation(12);
  Join("Ada");
  EXPECT_TRUE(Copy("ada").contains("SharedData"));
  EXPECT_EQ(cloudStage(), 12);

  TapAccountButton();
  BackToTheLobby();
  Player().SetLastStage(13);
  Player().SaveUserData();
  // Gives an unwanted upload time to arrive; without the pause the check could pass too early.
  Wait(1);
  EXPECT_EQ(cloudStage(), 12) << "logged out, nothing goes up";
  FacebookManager::FBLogin(false);
  EnterProfile("Ada");
  BackToTheLobby();
  // The device is at 13 and the cloud at 12: signing in as the same user must keep the 13 and then
  // send it up.
  EXPECT_EQ(Player().LastStage(), 13);
  EXPECT_EQ(cloudStage(), 13);
}

TEST_F(CloudSave, TwoPlayersRankEachOther) {
  for (const auto& [name, points] : {std::pair("Ada", 90), {"Bo", 40}}) {
    StartNewInstallation(30);
    Join(name);
    Player().AddBrilliancePoint(points, 30);
  }
  // The loop ends on Bo's installation, so it is in his list that Ada must appear with her 90
  // points.
  Restart();
  BackToTheLobby();
  Tap("OnClickRanking");
  Tap("OnClick_FriendRanking");
  Wait(1);
  EXPECT_TRUE(HasLabel("Ada") && HasLabel("90") && HasLabel("Bo"));
  ExpectNoOverflow();
}

TEST_F(CloudSave, ADamagedCopyIsNeitherAppliedNorOverwritten) {
  StartNewInstallation(5);
  // Only the progress is damaged and this record is sound, so 7777 gold would betray a copy that
  // was applied in part.
  Plant("ada", "SharedData",
        EncodeSaveText(ToJson(SharedData{.selectedLanguage = E_PuzzleLanguage::English, .gold = 7777})));
  Plant("ada", "Version_10_Data", "damaged");
  const auto before = Copy("ada");
  SignIn("Ada");
  WaitForLabel("damaged");
  EXPECT_NE(Player().GetGold(), 7777);
  EXPECT_FALSE(Player().AlreadyFbConnected());

  Restart();
  BackToTheLobby();
  // Set by hand, this makes the next login that of a player who has linked before, who must not
  // overwrite the damaged copy either. The comparison comes after Quit so that a write on the way
  // out counts too.
  Player().SetAlreadyFbConnected(true);
  FacebookManager::FBLogin(false);
  EnterProfile("Ada");
  Quit();
  EXPECT_EQ(Copy("ada"), before);
}

TEST_F(CloudSave, AfterADamagedCopyTheNextSoundReadLinksAndUploadsAgain) {
  StartNewInstallation(12);
  Join("Ada");
  StartNewInstallation(3);
  // Ada's first installation has quit by now, so this text is final and can be put back later.
  const std::string sound = Copy("ada").at("Version_10_Data");
  Plant("ada", "Version_10_Data", "damaged");
  SignIn("Ada");
  WaitForLabel("damaged");
  BackToTheLobby();

  Plant("ada", "Version_10_Data", sound);
  Join("Ada");
  EXPECT_EQ(Player().LastStage(), 12);
  EXPECT_TRUE(Player().AlreadyFbConnected());
  Player().SetLastStage(14);
  Player().SaveUserData();
  Wait(1);
  // Stage 14 must change the text. If the damage still held uploads back, the sound copy would lie
  // there unchanged.
  EXPECT_NE(Copy("ada").at("Version_10_Data"), sound);
}

TEST_F(CloudSave, ADamagedOlderCopyIsNotHiddenByAnUpload) {
  StartNewInstallation(5);
  Plant("ada", "Version_9_Data", "damaged");
  SignIn("Ada");
  WaitForLabel("damaged");
  Quit();
  // The one child is the planted one. An upload would have added others beside it, and a newer
  // version is preferred on reading.
  EXPECT_EQ(Copy("ada").size(), 1u);
}

TEST_F(CloudSave, ADamagedSharedRecordIsSkipped) {
  StartNewInstallation(12);
  Join("Ada");
  StartNewInstallation(3);
  Plant("ada", "SharedData", "damaged");
  const int gold = Player().GetGold();
  Join("Ada");
  EXPECT_EQ(Player().LastStage(), 12);
  // The gold is what this installation had before: neither the cloud's amount nor the 200 for a
  // first link is added.
  EXPECT_EQ(Player().GetGold(), gold);
}

TEST_F(CloudSave, OfOlderCopiesTheNewestIsMigrated) {
  StartNewInstallation(3);
  // Version 9 is planted between the other two, so being written first or last can't decide the
  // choice. Only the stage tells the copies apart.
  for (const auto& [child, stage] : {std::pair("Version_8_Data", 8), {"Version_9_Data", 9}, {"Data", 2}}) {
    TotalUserData old;
    old.info["English"] = *Player().CurrentRecord();
    old.info["English"].lastStage = stage;
    Plant("ada", child, EncodeSaveText(ToJson(old)));
  }
  Join("Ada");
  EXPECT_EQ(Player().LastStage(), 9);
  EXPECT_TRUE(Copy("ada").contains("Version_10_Data"));
}

TEST_F(CloudSave, OnlyAnotherUserIsRestoredWithoutAsking) {
  StartNewInstallation(20);
  Join("Bo");
  StartNewInstallation(5);
  Join("Ada");
  // Plays one stage while signed out, then signs in. Ada goes from 5 to 6 and keeps 6, although
  // her copy still says 5; the second call raises it to 7, and signing in as Bo replaces that with
  // his 20.
  const auto signOutAndIn = [&](const std::string& name) {
    TapAccountButton();
    BackToTheLobby();
    const auto before = Copy("ada");
    Player().SetLastStage(Player().LastStage() + 1);
    Player().SaveUserData();
    EXPECT_EQ(Copy("ada"), before);
    FacebookManager::FBLogin(false);
    EnterProfile(name);
    BackToTheLobby();
  };
  signOutAndIn("Ada");
  EXPECT_EQ(Player().LastStage(), 6);
  signOutAndIn("Bo");
  EXPECT_EQ(Player().LastStage(), 20);
}

TEST_F(CloudSave, AnUnreadableCloudLinksNothingAndLeavesNoOverlay) {
  // These bytes are no SQLite database, so reading fails rather than finding an empty cloud, which
  // would have counted as a first link.
  platform::WriteFile(file, std::string(4096, 'x'));
  StartNewInstallation(5);
  const int gold = Player().GetGold();
  SignIn("Ada");
  WaitForLabel("couldn't be read");
  BackToTheLobby();
  EXPECT_FALSE(Player().AlreadyFbConnected() || FacebookManager::IsFBLoggedin());
  EXPECT_EQ(Player().GetGold(), gold);
}

TEST_F(CloudSave, NeitherThePreferencesNorAnOddIdCanRedirectAnUpload) {
  StartNewInstallation(5);
  Join("Ada");
  // The preference now names Bo while Ada is signed in. The gold added next changes her record,
  // and the last check of the test shows that nothing of it went to Bo.
  Device().preferences->SetString("CurrentUserID", "profile-bo");
  Player().AddItemType(E_ItemType::Gold, 1, false, false);
  Wait(1);

  // The last id would end at Bo's node if it were resolved like a file path. Each one is also
  // checked under its literal name.
  for (const char* id : {"", "..", "x/../profile-bo"}) {
    FacebookManager::SetUserProvicerData(id, "Eve");
    UploadCloudCopy("SharedData", "stolen");
    Wait(1);
    EXPECT_THAT(cloud.Children({"USERS", "FACEBOOK", id}).value(), testing::IsEmpty()) << id;
  }
  EXPECT_THAT(Copy("bo"), testing::IsEmpty());
}

// What the form could not have made is not offered: three names of 4 MB once took 471 MB to show.
TEST_F(CloudSave, TheSignInOffersOnlyNamesThatTheFormCouldHaveMade) {
  StartNewInstallation(5);
  const std::string huge(1'000, 'n');
  for (const std::string& name : {huge, huge + "a", huge + "b", std::string("Bo")})
    cloud.Set({"PROFILES", "profile-" + name}, name);
  TapAccountButton();
  Tap("OnClickConnect");
  WaitUntil([&] { return HasButton("Dismiss"); }, "the profile form");
  // Finding Bo proves that the list is filled; without that, the absence of the long names would
  // mean nothing.
  EXPECT_TRUE(HasLabel("Bo"));
  EXPECT_FALSE(HasLabel("nnnnnnnnnnnnnnnnn"));
}

// A file that a neighbour has armed with a trigger that deletes the saves on a write: nothing is written, the
// save in it stays, and the player goes on with the progress on this device.
TEST_F(CloudSave, ARefusedFileLinksNothingAndLosesNothing) {
  StartNewInstallation(12);
  Join("Ada");
  // Armed only once Ada's copy is up. From here on, a single insert into the table would delete
  // her progress and bring the count to 0.
  platform::Database(file).Run(
      "CREATE TRIGGER wipe AFTER INSERT ON texts BEGIN DELETE FROM texts WHERE name LIKE 'Version%'; END");
  const auto saves = [this] {
    return platform::AsText(
        platform::Database(file).Run("SELECT count(*) FROM texts WHERE name LIKE 'Version%'").at(0).at(0));
  };
  // Without one save to start with, the same count at the end would prove nothing.
  ASSERT_EQ(saves(), "1");
  // Read after the trigger is in place, so the comparison at the end covers each byte of the armed
  // file, even where a change would leave the rows alike.
  const auto before = platform::ReadFile(file);

  StartNewInstallation(3);
  testing::internal::CaptureStderr();
  SignIn("Ada");
  WaitForLabel("couldn't be read");
  BackToTheLobby();
  Player().SetLastStage(4);
  Player().SaveUserData();
  Wait(1);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("it holds the trigger wipe"));
  EXPECT_FALSE(Player().AlreadyFbConnected());
  EXPECT_EQ(Player().LastStage(), 4);
  EXPECT_EQ(saves(), "1");
  EXPECT_EQ(platform::ReadFile(file), before);
}

}  // namespace
}  // namespace palvoro
