/*
 * Checks how the shared record and the progress of each language are stored, and how they come
 * through restarts, language switches, damage, older versions and cloud copies. Most tests put
 * text under the save's keys, start the game or read the save again, and compare what the managers
 * and the store then hold. Plain JSON is read as well as encoded text, which lets tests write
 * saves by hand. Text that cannot be read is put under a numbered backup key, and the game goes on
 * with what it can recover or with a new record.
 */
#include "core/data/njson.h"
#include "player/player_fixture.h"
#include "player/storage/migration.h"

namespace palvoro {
namespace {

using enum E_PuzzleLanguage;
using testing::ElementsAre;
using Saving = PlayerFixture;

// Older saves lie under these keys. They are migrated when the current key yields no record, and
// their text is left as it was.
constexpr char kVersion9Key[] = "Version_9_DataTotalUserData";
constexpr char kVersion8Key[] = "Version_8_DataTotalUserData";

TEST_F(Saving, ANewRecordHasTheAgreedForm) {
  Start();
  Player().AgreeTos();
  // The whole text is compared, so the order of the fields and the difference between null and an
  // empty object belong to the form.
  EXPECT_EQ(StoredJson(kSharedKey),
            R"({"selectedLanguage":0,"agreeTime":"2026-03-07T14:00:00Z","gold":0,"removedAds":false,)"
            R"("alreadyFbConnected":false,"pushOn":false,"isVibeOn":true,"appRating":0,"isAppRating":false,)"
            R"("magniHint":0,"shuffleHint":0,"lightHint":0,"skinDataList":{},"purchasedIAPItems":{},)"
            R"("dailyRewardRecievedTime":"0001-01-01T00:00:00","receivedShareGift":null})");

  const std::string json = StoredJson(kProgressKey);
  // Were the bare JSON stored, the two would be equal; the saved text has to be encoded.
  EXPECT_NE(Store().GetString(kProgressKey), json);
  EXPECT_THAT(json, testing::StartsWith(
                        R"({"info":{"None":{"nickname":"None","buildVersion":"1.0.2","version":10,)"));
  EXPECT_THAT(json,
              testing::HasSubstr(
                  R"("skinDataList":{"CharOne":[{"skinState":0,"isSelect":true,"idx":1,"shopIdx":1001}],)"
                  R"("CharTwo":[{"skinState":1,"isSelect":true,"idx":1,"shopIdx":2001}]},)"));
  EXPECT_THAT(json, testing::HasSubstr(R"("petRewardDataDict":{},"todayQuest":null,)"));
  EXPECT_THAT(json,
              testing::EndsWith(
                  R"("currentStoryStage":null,"lastCheckStorystage":null,"lastSettedStoryStage":-1}}})"));
}

TEST_F(Saving, AFirstRunHasNothingToWarnOf) {
  testing::internal::CaptureStderr();
  Start();
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::Not(testing::ContainsRegex(" (warning|error): ")));
}

TEST_F(Saving, ProgressComesBackAfterARestart) {
  StartIn(Korean);
  Player().AddCorrectAnswer(4, "서울");
  Player().SetLastStage(4);
  Player().SetCurDailyPuzzleStageList({{.CurStage = -1, .Word = "부산"}});
  Player().AddItemType(E_ItemType::Gold, 70, false, false);
  // Quitting saves the record. Start() does not, so without this line the changes above would be
  // lost.
  Player().OnApplicationQuit();

  Start();
  EXPECT_TRUE(Player().IsHaveCorrectAnswer(4, "서울"));
  EXPECT_EQ(Player().LastStage(), 4);
  EXPECT_EQ(Player().CurDailyPuzzleStageList().at(0).Word, "부산");
  EXPECT_EQ(Player().GetGold(), 70);
  // Both starts fall on the same day, and the second one adds to the stored count.
  EXPECT_EQ(Player().GetDailyLaunchCount(), 2);
  EXPECT_FALSE(Store().Has(BackupKey(kProgressKey, 1)));
}

TEST_F(Saving, EachLanguageHasItsOwnProgressAndTheyShareTheGold) {
  Start();
  // The game is still in language None here. Choosing English afterwards must carry the finished
  // tutorial over into the new record.
  Player().SetIsTutorialEnd(true);
  Shared().SetPuzzleLanguage(English);
  EXPECT_TRUE(Player().IsTutorialEnd());
  Player().SetLastStage(30);
  Player().AddBrilliancePoint(5000, 29);
  Player().AddItemType(E_ItemType::Gold, 70, false, false);

  // Switching stores the record being left, which is how stage 30 is there on the way back. The
  // gold stays because it is in the shared record.
  ASSERT_TRUE(Player().LoadOtherPuzzleLanguageData(French));
  EXPECT_EQ(Player().LastStage(), 1);
  EXPECT_EQ(Player().BPLevel(), 1);
  EXPECT_EQ(Player().GetGold(), 70);
  Player().SetLastStage(3);

  ASSERT_TRUE(Player().LoadOtherPuzzleLanguageData(English));
  EXPECT_EQ(Player().LastStage(), 30);
  EXPECT_EQ(StoredStages(), "None 1, English 30, French 3");
}

TEST_F(Saving, AFailedSwitchKeepsLanguageAndRecord) {
  StartIn(English);
  Player().SetLastStage(30);
  EXPECT_FALSE(Player().LoadOtherPuzzleLanguageData(Last));
  // From here on each write fails. The switch must then be refused as a whole, leaving English and
  // its unsaved stage 30 in place.
  Store().full = true;
  EXPECT_FALSE(Player().LoadOtherPuzzleLanguageData(French));
  EXPECT_EQ(PuzzleLanguage(), English);
  EXPECT_EQ(Player().LastStage(), 30);
}

TEST_F(Saving, LosingTheSharedRecordDoesNotCostTheProgress) {
  StartIn(English);
  Player().SetLastStage(30);
  Player().SaveUserData();
  Store().Remove(kSharedKey);

  // The chosen language went with the shared record, so it has to be chosen again before the
  // English progress is found.
  StartIn(English);
  EXPECT_EQ(Player().LastStage(), 30);
  EXPECT_EQ(StoredStages(), "None 1, English 30");
}

TEST_F(Saving, PlainJsonIsStoredWhenEncodingFails) {
  device.settings.saveKey = "";
  StartIn(English);
  Player().AddItemType(E_ItemType::Gold, 70, false, false);
  Start();
  EXPECT_EQ(Player().GetGold(), 70);
  EXPECT_THAT(Store().GetString(kProgressKey).value(), testing::StartsWith("{"));
}

TEST_F(Saving, DamagedSavesAreKeptOnceEachAndTheGameGoesOn) {
  StartIn(English);
  for (const std::string key : {kProgressKey, kSharedKey}) {
    const std::string sound = Store().GetString(key).value();
    const std::string json = StoredJson(key);
    std::vector<std::string> damaged = {"[]",
                                        "\"text\"",
                                        EncodeSaveText("no JSON"),
                                        EncodeSaveText("[1]"),
                                        EncodeSaveText(R"({"info":{"English":7},"selectedLanguage":9})"),
                                        EncodeSaveText(ReplaceAll(json, R"("gold":0)", R"("gold":"lots")"))};
    // Cuts the encoded and the plain text after one to four fifths, and flips one bit at the same
    // places of the encoded text: bit 1 at the first fifth, bit 4 at the last.
    for (size_t fifth = 1; fifth < 5; ++fifth) {
      damaged.push_back(sound.substr(0, sound.size() * fifth / 5));
      damaged.push_back(json.substr(0, json.size() * fifth / 5));
      damaged.emplace_back(sound)[sound.size() * fifth / 5] ^= 1 << fifth;
    }

    int backups = 0;
    for (const std::string& text : damaged) {
      // The second pass brings the same damage back after a sound save has replaced it. One backup
      // must do for both, so the expected number grows once per text.
      for (int again = 0; again < 2; ++again) {
        Store().SetString(key, text);
        Reload();
        Shared().SetPuzzleLanguage(English);
        Player().SaveUserData();
      }
      EXPECT_EQ(Store().GetString(BackupKey(key, ++backups)), text);
      EXPECT_FALSE(Store().Has(BackupKey(key, backups + 1))) << text;
      EXPECT_EQ(Player().CurrentStage(), 1);
    }
  }
}

TEST_F(Saving, WhatCanBeReadOfADamagedRecordIsUsed) {
  Store().SetString(kSharedKey, R"({"selectedLanguage":1})");
  Store().SetString(
      kProgressKey,
      R"({"info":{"English":{"curStage":"x","lastStage":40,"skinDataList":null,"planetList":3}}})");
  Start();
  // The current stage is no number and takes the last stage, 40, instead. The null skin list and
  // the misplaced 3 likewise give way to defaults without costing the rest of the record.
  EXPECT_EQ(Player().CurrentStage(), 40);
  EXPECT_TRUE(Player().SkinIsSelected(E_SkinState::CharTwo, 1));
  EXPECT_TRUE(Player().GetQuestDataDict().contains(E_QuestType::StageClear));
}

TEST_F(Saving, TheKeyFromBeforeVersionsIsReadAsItIs) {
  Store().SetString(kSharedKey, R"({"selectedLanguage":1})");
  Store().SetString(
      "TotalUserData",
      R"({"info":{"Korean":{"lastStage":9},"English":{"lastStage":12,"stageClearBP":{"1":999}}}})");
  Start();
  Player().SaveUserData();
  // Stage 1 has 999 points, yet no stars are worked out from them, unlike in a migration from
  // version 9.
  EXPECT_EQ(Player().GetDailyStar(), 0);
  EXPECT_EQ(StoredStages(), "Korean 9, English 12");
}

TEST_F(Saving, Version9GainsStarsAndTheSkinsTheyEarn) {
  Prepare();
  // A copy, because Start() builds the game anew and the row need not stay where it is.
  const SkinRow skin = CheapestStarSkin();
  // The stars fall 4 short of the price; 3 for stage 1 and 1 for stage 2 make it up exactly.
  const auto record =
      fmt::format(R"({{"lastStage":3,"dailyStar":{},"stageClearBP":{{"1":9999,"2":1}}}})", skin.price - 4);
  const auto old = EncodeSaveText(fmt::format(R"({{"info":{{"English":{0},"French":{0}}}}})", record));
  Store().SetString(kVersion9Key, old);
  Store().SetString(
      kSharedKey,
      R"({"selectedLanguage":1,"skinDataList":{"CharTwo":[{"skinState":1,"idx":7,"shopIdx":2007}]}})");
  Start();

  EXPECT_EQ(Player().GetDailyStar(), skin.price);
  const TotalUserData stored = StoredContainer();
  const UserData& english = *stored.info.Find("English");
  const UserData& french = *stored.info.Find("French");
  const E_SkinState kind = SkinKindOfShopIdx(skin.shop_idx);
  EXPECT_EQ(NJson::Encode(english.stageComboStar), R"({"1":3,"2":1,"3":0})");
  EXPECT_TRUE(FindSkin(*english.skinDataList, kind, skin.idx));
  EXPECT_EQ(english.questDataDict.Find(SkinQuestOf(kind))->curValue, 1);
  // Stars are worked out for English, the selected language. French gets none, but both languages
  // receive the skin from the shared record.
  EXPECT_EQ(french.comboStar, 0);
  EXPECT_FALSE(FindSkin(*french.skinDataList, kind, skin.idx));
  EXPECT_TRUE(FindSkin(*french.skinDataList, E_SkinState::CharTwo, 7));
  EXPECT_EQ(Store().GetString(kVersion9Key), old);
}

// Nothing is being played while a save is migrated, so each stage is judged by its own words, and never by
// the story's stage of the same number (English stage 4 has four words; its story stage has more).
TEST_F(Saving, Version9StarsCountTheJourneyStagesOwnWords) {
  Prepare();
  Store().SetString(kVersion9Key,
                    EncodeSaveText(R"({"info":{"English":{"lastStage":4,"stageClearBP":{"4":12}}}})"));
  Start();
  // Each stage up to the last one reached gets an entry, with 0 where no points are known.
  EXPECT_EQ(NJson::Encode(StoredContainer().info["English"].stageComboStar), R"({"1":0,"2":0,"3":0,"4":1})");
}

TEST_F(Saving, Version8BecomesTheEnglishRecordAndTheSharedOne) {
  Prepare();
  Store().SetString("CurrentUserID", "ann");
  // Version 8 files records by user, and CurrentUserID picks the one to take. Its gold, hints,
  // purchases and gifts move to the shared record.
  Store().SetString(
      kVersion8Key,
      EncodeSaveText(R"({"info":{"ann":{"lastStage":8,"gold":450,"lightHint":2,"removedAds":true,)"
                     R"("receivedShareGift":{"stage3":true},)"
                     R"("purchasedIAPItems":{"1":[101]},"stageClearBP":{"1":9999}}}})"));
  // No shared record names a language, so the locale decides: Korean starts at stage 1 beside the
  // migrated English record.
  device.locale = "ko_KR";
  Start();

  EXPECT_EQ(PuzzleLanguage(), Korean);
  EXPECT_EQ(StoredStages(), "English 8, Korean 1");
  EXPECT_EQ(StoredContainer().info["English"].comboStar, 3);
  EXPECT_EQ(Player().GetGold(), 450);
  EXPECT_EQ(Player().GetLightHint(), 2);
  EXPECT_TRUE(Player().GetRemoveAdState());
  EXPECT_TRUE(Player().AlreadyPurchased(1, 101));
  EXPECT_TRUE(Player().GetReceivedShareGift(3));
}

TEST_F(Saving, ALeftoverVersion8SaveDoesNotReplaceTheSharedRecord) {
  Store().SetString(kVersion8Key, R"({"info":{"Player":{"lastStage":8,"gold":450}}})");
  Store().SetString(kProgressKey, "damaged");
  // This record already exists, so its 9000 gold wins over the old save's 450, and its language,
  // French, over the locale. Only the stage progress is taken from version 8.
  Store().SetString(kSharedKey, R"({"selectedLanguage":3,"gold":9000,"removedAds":true})");
  device.locale = "ko_KR";
  Start();

  EXPECT_EQ(Player().GetGold(), 9000);
  EXPECT_TRUE(Player().GetRemoveAdState());
  EXPECT_EQ(PuzzleLanguage(), French);
  EXPECT_EQ(StoredStages(), "English 8, French 1");
  EXPECT_EQ(Store().GetString(BackupKey(kProgressKey, 1)), "damaged");
}

TEST_F(Saving, AStageWithoutARowHasNoStars) {
  StartIn(English);
  EXPECT_EQ(GetStageStar({.stageClearBP = {{9999, 500}}}, 9999, English), 0);
}

TEST_F(Saving, AMigrationThatLeadsNowhereEndsInANewGame) {
  for (const auto& [key, json] :
       {std::pair{kVersion8Key, R"({"info":{"stranger":{"lastStage":8}}})"}, {kVersion9Key, "{no"}}) {
    // The round before left a new game under the current key, which would be loaded instead of
    // trying the old save.
    Store().Remove(kProgressKey);
    Store().SetString(key, json);
    Start();
    EXPECT_EQ(Player().LastStage(), 1);
    EXPECT_EQ(Store().GetString(key), json);
  }
}

TEST(Stars, FollowTheShareOfThePointsNeeded) {
  // Of 10 points needed, all 10 give three stars, 6 to 9 give two, 1 to 5 give one.
  for (const auto& [points, stars] : {std::pair{10, 3}, {9, 2}, {6, 2}, {5, 1}, {1, 1}, {0, 0}})
    EXPECT_EQ(StarsForPoints(points, 10), stars) << points;
}

TEST_F(Saving, ACloudRestoreReplacesOnlyTheLanguagesItHolds) {
  StartIn(English);
  Player().SetLastStage(30);
  // The shared copy comes first because it selects Korean, which decides the record that is
  // current once the container is loaded.
  ASSERT_TRUE(Shared().LoadJsonData(EncodeSaveText(R"({"selectedLanguage":2,"gold":900})")));
  ASSERT_TRUE(Player().LoadUserData(R"({"info":{"Korean":{"nickname":"Korean","lastStage":70}}})"));

  EXPECT_EQ(Player().LastStage(), 70);
  EXPECT_EQ(Player().GetGold(), 900);
  // English was at stage 30 in memory without an explicit save, and the restore must store that
  // too.
  EXPECT_EQ(StoredStages(), "None 1, English 30, Korean 70");
  EXPECT_TRUE(Game().reloadTitle);
}

TEST_F(Saving, ACloudContainerWithoutTheCurrentLanguageIsNoError) {
  StartIn(English);
  Player().SetLastStage(30);
  EXPECT_TRUE(Player().LoadUserData(R"({"info":{"Korean":{"nickname":"Korean","lastStage":70}}})"));
  EXPECT_EQ(Player().LastStage(), 30);
  EXPECT_EQ(StoredStages(), "None 1, English 30, Korean 70");
}

TEST_F(Saving, AnOldCloudContainerIsMigratedBesideTheLocalLanguages) {
  StartIn(French);
  Player().SetLastStage(30);
  // Version 0 is refused and must leave nothing behind, so the English stage 70 below comes from
  // the version 9 container alone.
  EXPECT_FALSE(Player().AdaptUserData(0, R"({"info":{"English":{"lastStage":5}}})"));
  EXPECT_TRUE(Player().AdaptUserData(9, R"({"info":{"English":{"lastStage":70}}})"));
  EXPECT_EQ(StoredStages(), "None 1, French 30, English 70");
}

TEST_F(Saving, DamagedCloudCopiesChangeNothing) {
  StartIn(English);
  Player().SetLastStage(30);
  Player().AddItemType(E_ItemType::Gold, 70, false, false);
  for (const char* text : {"", "AAAA", R"({"selectedLanguage":2,"go)"})
    EXPECT_FALSE(Shared().LoadJsonData(text));
  const std::string cutOff = R"({"info":{"English":{"nickname":"English","last)";
  EXPECT_FALSE(Player().LoadUserData(cutOff));
  EXPECT_FALSE(Player().AdaptUserData(9, cutOff));

  EXPECT_EQ(Player().GetGold(), 70);
  EXPECT_EQ(Player().LastStage(), 30);
  // A refused container is still kept, under a name apart from the local save's.
  EXPECT_EQ(Store().GetString(BackupKey("CloudTotalUserData", 1)), cutOff);
}

TEST_F(Saving, ShareGiftsOfAllLanguagesAreMerged) {
  Store().SetString(kProgressKey,
                    R"({"info":{"English":{"receivedShareGift":{"stage3":false,"stage4":true}},)"
                    R"("Korean":{"receivedShareGift":{"stage3":true,"stage4":false}}}})");
  Start();
  // A gift counts as received if it was in one language at least: 3 in Korean, 4 in English, 5 in
  // neither.
  EXPECT_THAT((std::array{Player().GetReceivedShareGift(3), Player().GetReceivedShareGift(4),
                          Player().GetReceivedShareGift(5)}),
              ElementsAre(true, true, false));
}

}  // namespace
}  // namespace palvoro
