/*
 * Feeds small tables, written as text in the test itself, to LoadTableWith and checks what the
 * static look-ups answer for sound, damaged and absent sheets. The tables are shared state: a load
 * replaces one table's content, and the look-ups that follow read whatever the latest load left.
 * Many answers also hang on state outside the sheets, namely the puzzle language, the device's
 * locale, the player's progress and the remote version record. A test therefore loads first, sets
 * that state next and looks up last.
 */
#include "support/test_framework.h"

#include "core/tables/bonus_tables.h"
#include "core/tables/caption_table.h"
#include "core/tables/daily_puzzle_tables.h"
#include "core/tables/guidance_tables.h"
#include "core/tables/progress_tables.h"
#include "core/tables/reward_tables.h"
#include "core/tables/shop_table.h"
#include "core/tables/skin_table.h"
#include "core/tables/stage_tables.h"
#include "core/tables/table_manager.h"
#include "core/tables/theme_table.h"
#include "platform/log.h"
#include "player/shared_data_manager.h"
#include "player/user_data_manager.h"
#include "services/game_service_manager.h"
#include "support/game_fixture.h"
#include "support/table_override.h"

namespace palvoro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using enum E_PuzzleLanguage;

// Tables are already in place when a test body starts: the first test finds skin 1001 without
// loading it.
class TablesTest : public GameFixture {
 protected:
  // A load returns nullopt on success and a message on failure. ASSERT_EQ leaves only this helper,
  // so after a failed load the test runs on and its later expectations may fail too.
  void Load(ScriptableList table, const TableSheets& files) {
    ASSERT_EQ(LoadTableWith(table, files), std::nullopt);
  }

  // The language is read at look-up time, so a test may switch it after loading without loading
  // again.
  static void PlayIn(E_PuzzleLanguage language) { SharedDataManager::Instance().SetPuzzleLanguage(language); }
};

// Keeps the order of the list, so a single ElementsAre checks both which rows came back and how
// they were sorted. The rows must not be null.
template <class Row>
std::vector<int> Ids(const CustomList<Row>& rows) {
  std::vector<int> ids;
  for (const Row* row : rows) ids.push_back(row->idx);
  return ids;
}

TEST_F(TablesTest, ADamagedTableNamesFileAndLineAndReadsAsEmpty) {
  const std::pair<std::string, std::string> cases[] = {
      {"idx|ratio\n1|3\n2|many\n", "guide.tsv:3: ratio must be a whole number"},
      {"idx|ratio\n1|99999999999\n", "guide.tsv:2: ratio must be a whole number"},
      {"idx|ratio\n1|3\n\n1|4\n", "guide.tsv:4: an earlier row has the same key"},
      {"idx|ratio\n1|3\n2", "guide.tsv:3: 1 cells, but the header has 2"},
      {"idx|weight\n1|3\n", "guide.tsv:1: unknown column \"weight\""},
      {"", "guide.tsv:0: the header is missing"}};
  for (const auto& [text, message] : cases) {
    EXPECT_THAT(LoadTableWith(ScriptableList::DT_KX_Guide, {{"guide.tsv", text}}),
                Optional(HasSubstr(message)));
    // One bad line empties the whole table, not just its own row: the first case has a sound row
    // for key 1, yet GetRatio(1) finds nothing.
    EXPECT_EQ(DT_KX_Guide::GetGuideDataCount(), 0);
    EXPECT_EQ(DT_KX_Guide::GetRatio(1), std::nullopt);
  }
  // Names in a values sheet must be known ones, so a typing slip is reported instead of leaving
  // the default in force unnoticed.
  EXPECT_THAT(LoadTableWith(ScriptableList::DT_KX_Constraints, {{"values.tsv", "name|value\nad_limt|3\n"}}),
              Optional(HasSubstr("values.tsv:2: there is no value named \"ad_limt\"")));
  EXPECT_NE(DT_KX_Skin::GetSkinDataByShopID(1001), nullptr) << "the other tables stay";
}

TEST_F(TablesTest, EveryLookUpSurvivesMissingFiles) {
  // Loading from a folder without files fails for each table and leaves it empty, which sets up
  // the look-ups below.
  const auto nowhere = NewTempFolder();
  for (ScriptableList table : EnumValues<ScriptableList>())
    EXPECT_THAT(TableManager::Load(table, nowhere), Optional(HasSubstr(EnumName(table) + ".")));

  // An empty table gives a neutral answer of the look-up's own type: "", nullptr, 0, false, white
  // or an empty list. Callers must check the row pointers before using them.
  EXPECT_EQ(Caption("caption040"), "");
  EXPECT_EQ(DT_KX_StageList::GetStageTableGroupData_ByStageID(1), nullptr);
  EXPECT_EQ(DT_KX_Storymode::GetStageTableStageInfoData(1, 1), nullptr);
  EXPECT_EQ(DT_KX_Level::GetTierCaption(1), "");
  EXPECT_EQ(DT_KX_Themes::GetThemeName(), "");
  EXPECT_EQ(DT_KX_Themes::GetStoryThemeColor(), kWhite);
  EXPECT_EQ(DT_KX_Skin::GetSkinDataByShopID(1001), nullptr);
  EXPECT_EQ(TableManager::GetAdsTableData(E_AdsType::option), 0);
  EXPECT_FALSE(KX_DT_Bonus::CheckBonusWordInTable("dog"));
  EXPECT_THAT(KX_DT_Dailyword::GetDailyWordWordData(4), IsEmpty());
  EXPECT_TRUE(DT_KX_Dailyreward::DailyRewardFindByGidx(1).empty());
}

TEST_F(TablesTest, ConstraintsKeepTheDefaultsThatTheTableLeavesOut) {
  // The sheet ends its lines with \r\n, and the \r must not stick to the 9. The list value is
  // split at its commas alone: the empty middle part and the blank before 7 are both kept.
  Load(ScriptableList::DT_KX_Constraints,
       {{"values.tsv", "name|value\r\nad_limit|9\r\nrate_noti_timing|3,, 7\r\n"}});
  EXPECT_EQ(DT_KX_Constraints::GetConstraints(Constraints::ad_limit), 9);
  // A number outside the enum's keys answers 0, which is what makes 0 usable as the sign of a
  // missing key in the loops below.
  EXPECT_EQ(DT_KX_Constraints::GetConstraints(Constraints{21}), 0);
  EXPECT_THAT(DT_KX_Constraints::rateNotiTiming(), ElementsAre("3", "", " 7"));
  // No default is 0, so this finds a key that is spelt differently from its value.
  for (auto key : EnumValues<Constraints>())
    EXPECT_NE(DT_KX_Constraints::GetConstraints(key), 0) << EnumName(key);
  for (auto key : EnumValues<E_Constraint>())
    EXPECT_NE(TableManager::GetAdsTableData(key), 0) << EnumName(key);
}

TEST_F(TablesTest, ARemoteNumberOverridesTheTable) {
  Load(ScriptableList::DT_KX_Ads,
       {{"ads.tsv", "ads_type|rate\nstagemin|5\nA_PlayTuto|6\nad_dictionary_time|7\n"}});
  // With no remote record the table alone decides.
  GameServiceManager::version().reset();
  EXPECT_EQ(TableManager::GetAdsTableData(E_AdsType::ad_dictionary_time), 7);

  VersionCheck& remote = GameServiceManager::version().emplace();
  // A text that reads as a whole int wins over the table's 5; blanks around it and a leading sign
  // are accepted. A fraction, a word, an empty text and 2147483648, one more than an int holds,
  // leave the table's number in force.
  const std::pair<std::string, int> cases[] = {{"12", 12}, {" 7 ", 7},  {"-1", -1}, {"+3", 3},
                                               {"1.5", 5}, {"many", 5}, {"", 5},    {"2147483648", 5}};
  for (const auto& [text, expected] : cases) {
    remote.stagemin = text;
    EXPECT_EQ(TableManager::GetAdsTableData(E_AdsType::stagemin), expected) << text;
  }
  // The record hides the table only for keys it overrides. A_PlayTuto keeps the sheet's 6, whereas
  // the untouched ad_dictionary_time of the new record reads as 0 and hides the sheet's 7.
  EXPECT_EQ(TableManager::GetAdsTableData(E_AdsType::A_PlayTuto), 6);
  EXPECT_EQ(TableManager::GetAdsTableData(E_AdsType::ad_dictionary_time), 0) << "the record's default counts";
  // Keys of the other enum follow the same rule: 1200 holds until the record carries a number of
  // its own.
  EXPECT_EQ(TableManager::GetAdsTableData(E_Constraint::bone_time), 1200);
  remote.bone_time = "30";
  EXPECT_EQ(TableManager::GetAdsTableData(E_Constraint::bone_time), 30);
}

TEST_F(TablesTest, CaptionsFallBackOnEnglishAndReportUnknownIds) {
  Load(ScriptableList::DT_KX_Caption,
       {{"caption_list.tsv", "caption_id|caption_en|caption_french\nhi|Hi\\n{0}|Salut {0}\nbye|Bye|\n"}});
  EXPECT_EQ(Caption("hi", "Devoz"), "Hi\nDevoz");
  // The locale is consulted at each look-up, so changing it takes effect without a new load.
  device.locale = "fr_FR";
  EXPECT_EQ(Caption("hi", 2), "Salut 2");
  EXPECT_EQ(Caption("bye"), "Bye");
  // Naming the language overrides the French locale, and without an argument the {0} stays in the
  // text.
  EXPECT_EQ(DT_KX_Caption::GetCaption("hi", E_Language::EN), "Hi\n{0}");

  // Throws away earlier reports so that the list below holds only what the next line causes. The
  // ids "0" and "" mean no caption and stay silent; just the unknown id is reported.
  TakeMissingReports();
  EXPECT_EQ(Caption("0") + Caption("") + Caption("unknown"), "");
  EXPECT_THAT(TakeMissingReports(), ElementsAre("missing caption: unknown"));
}

TEST_F(TablesTest, KoreanWordingNeedsTheKoreanPuzzleAndInterface) {
  const std::string header = "caption_id|caption_en|caption_kr\n";
  Load(ScriptableList::DT_KX_Caption, {{"caption_list.tsv", header + "word|Word|단어\ntile|Tile|타일\n"}});
  // The second table replaces wordings of the first. Its "0" for "tile" stands for no replacement,
  // so that id keeps the first table's 타일.
  Load(ScriptableList::DT_KX_CaptionKR, {{"caption_list.tsv", header + "word|Word|낱말\ntile|Tile|0\n"}});

  // The two conditions are met one at a time. With only the puzzle in Korean, even asking for KR
  // by name gives the first table's wording.
  PlayIn(Korean);
  EXPECT_EQ(DT_KX_Caption::GetCaption("word", E_Language::KR), "단어");
  device.locale = "ko_KR";
  EXPECT_EQ(Caption("word"), "낱말");
  EXPECT_EQ(Caption("tile"), "타일");
  // Passing false skips the replacements although both conditions hold.
  EXPECT_EQ(DT_KX_Caption::GetCaption("word", E_Language::KR, false), "단어");
  // Now the interface alone is Korean, and the first table's wording returns.
  PlayIn(English);
  EXPECT_EQ(Caption("word"), "단어");
}

TEST_F(TablesTest, StagesComeFromThePuzzleLanguagesCopy) {
  Load(ScriptableList::DT_KX_StageList,
       {{"stageinfo_en.tsv", "idx|question\n1|en\n"},
        {"stageinfo_kr.tsv", "idx|question\n1|kr\n"},
        {"stageinfo_fr.tsv", "idx|question\n1|fr\n"},
        {"values.tsv",
         "name|value\nstageTable_LastStageID|1\nstageTable_LastStageID_KR|2\nstageTable_LastStageID_FR|3"}});
  // None shares the English sheet and the value without a suffix. The other two languages have a
  // sheet and a suffixed value each, and all the numbers differ, so reading the wrong copy shows
  // up at once.
  const std::tuple<E_PuzzleLanguage, std::string, int> cases[] = {
      {None, "en", 1}, {French, "fr", 3}, {Korean, "kr", 2}, {English, "en", 1}};
  for (const auto& [language, question, last] : cases) {
    PlayIn(language);
    EXPECT_EQ(DT_KX_StageList::GetStageTableStageInfoData(1)->question, question);
    EXPECT_EQ(DT_KX_StageList::GetStageTableLastStageID(), last);
  }
}

TEST_F(TablesTest, StagesAreFoundByTheirNeighboursAndGroups) {
  // The rows are deliberately out of order: file order is 3, 1, 5, while order_idx would give 1,
  // 3, 5. Group 8 is named by stage 1 but has no row in the group sheet.
  Load(
      ScriptableList::DT_KX_StageList,
      {{"group_en.tsv", "idx|gidx\n7|1\n"},
       {"stageinfo_en.tsv", "idx|next_idx|gidx|order_idx|theme_gidx\n3|5|7|30|1\n1|5|8|10|1\n5|0|7|50|1\n"}});
  // Stages 3 and 1 both lead to 5; the one that stands first in the sheet is returned.
  EXPECT_EQ(DT_KX_StageList::GetStageTableStageInfoData_ForBeforeStage(5)->idx, 3);
  EXPECT_EQ(DT_KX_StageList::GetStageTableStageInfoData_ForBeforeStage(3), nullptr);
  EXPECT_EQ(DT_KX_StageList::GetStageTableStageInfoData_ForOrder(10)->idx, 1);
  EXPECT_EQ(DT_KX_StageList::GetStageTableGroupData_ByStageID(5)->idx, 7);
  // Stage 1 exists, but its group 8 has no row, so the answer is nullptr just as for an unknown
  // stage.
  EXPECT_EQ(DT_KX_StageList::GetStageTableGroupData_ByStageID(1), nullptr);
  EXPECT_THAT(Ids(DT_KX_StageList::GetStageTableStageInfoList(7)), ElementsAre(3, 5));
  // A theme's stages come group by group: 3 and 5 of group 7 precede 1 of group 8, although 1 has
  // the lowest order_idx.
  EXPECT_THAT(Ids(DT_KX_StageList::GetStageTableStageInfoListByThemeIdx(1)), ElementsAre(3, 5, 1));
}

TEST_F(TablesTest, TheStoryKnowsItsSpeakersAndItsEnd) {
  // The gender columns are opposite in the two languages, so stage 1 changes its speaker with the
  // puzzle language: 0 is Devoz, 1 is not.
  const std::string stages = "idx|gidx|sub_order_idx|gender_en|gender_kr\n1|1|1|0|1\n2|1|2|1|0\n";
  Load(ScriptableList::DT_KX_Storymode, {{"stageinfo_en.tsv", stages},
                                         {"stageinfo_kr.tsv", stages},
                                         {"values.tsv", "name|value\nlastStageIdxEn|2\nlastStageIdxKr|9\n"}});
  EXPECT_EQ(DT_KX_Storymode::GetStageTableStageInfoData(1, 2)->idx, 2);
  EXPECT_TRUE(DT_KX_Storymode::IsDevoz(1));
  // A stage without a row counts as Devoz.
  EXPECT_TRUE(DT_KX_Storymode::IsDevoz(99));
  EXPECT_EQ(DT_KX_Storymode::GetLastStageIdx(), 2);
  // lastStageIdxEn feeds only GetLastStageIdx here, whereas in Korean the 9 of lastStageIdxKr is
  // what this look-up returns.
  EXPECT_EQ(DT_KX_Storymode::GetStageTableLastStageID(), 0) << "English has a value of its own for this";
  PlayIn(Korean);
  EXPECT_FALSE(DT_KX_Storymode::IsDevoz(1));
  EXPECT_EQ(DT_KX_Storymode::GetStageTableLastStageID(), 9);
  EXPECT_EQ(DT_KX_Storymode::GetLastGroupIdx(), 11);
}

TEST_F(TablesTest, BonusWordsAreMatchedWholeInAnyCase) {
  // The list must ascend strictly. Hangul comes after the Latin words because its UTF-8 bytes are
  // larger.
  const std::vector<std::string> words = {"A",   "ANT", "CAT",  "CATERPILLARS", "CATS",
                                          "DOG", "ZOO", "가방", "하늘"};
  // The last word has to be found whether or not a line break follows it.
  for (const char* ending : {"", "\n"}) {
    Load(ScriptableList::KX_DT_Bonus, {{"words.txt", Join(words, "\n") + ending}});
    for (const auto& word : words) EXPECT_TRUE(KX_DT_Bonus::CheckBonusWordInTable(ToLower(word))) << word;
    // Near misses of each kind: beginnings of listed words (AN, CATE, 가), an inner piece (OG),
    // listed words with a letter too many (DOGS, ZOOS) and a word that would sort after the last
    // entry (힘).
    for (const char* other : {"", "0", "AN", "CATE", "OG", "DOGS", "ZOOS", "가", "힘"})
      EXPECT_FALSE(KX_DT_Bonus::CheckBonusWordInTable(other)) << other;
  }
  // BEE after CAT, a repeated ANT and a blank line each make the load fail. ANT was in the list
  // loaded before, so finding nothing also proves that the old words are gone.
  for (const char* unsorted : {"ANT\nCAT\nBEE\n", "ANT\nANT\n", "ANT\n\nCAT\n"}) {
    EXPECT_THAT(LoadTableWith(ScriptableList::KX_DT_Bonus, {{"words.txt", unsorted}}),
                Optional(HasSubstr("KX_DT_Bonus.words.txt:")));
    EXPECT_FALSE(KX_DT_Bonus::CheckBonusWordInTable("ANT")) << "a damaged list reads as empty";
  }
}

TEST_F(TablesTest, FrenchBonusWordsKeepTheirAccents) {
  // The English meaning after the bar is optional; CHATS has none.
  Load(ScriptableList::DT_KX_BonusFR, {{"words.txt", "CHAT|cat\nCHATS\nÉTÉ|summer\n"}});
  PlayIn(French);
  // Upper and lower case are matched for accented letters too, but an accent is never dropped to
  // make a match.
  EXPECT_TRUE(KX_DT_Bonus::CheckBonusWordInTable("été"));
  EXPECT_FALSE(KX_DT_Bonus::CheckBonusWordInTable("ete"));
  EXPECT_FALSE(KX_DT_Bonus::CheckBonusWordInTable("cat"));
  EXPECT_EQ(DT_KX_BonusFR::GetEngBonusWord("Chat"), "cat");
  // A listed word without a meaning gives nullopt, not an empty text.
  EXPECT_EQ(DT_KX_BonusFR::GetEngBonusWord("chats"), std::nullopt);
}

TEST_F(TablesTest, HangulIsFiledUnderItsPlainInitial) {
  // A doubled initial is filed under its plain form, 까 under ㄱ and 쌀 under ㅅ, while ㅊ is a letter
  // of its own. 가 and 힣 are the first and last composed syllables and guard the ends of that
  // range. A lone ㄲ is no syllable and stays as it is; other text gives its first character.
  const std::pair<std::string, std::string> cases[] = {{"가", "ㄱ"}, {"까치", "ㄱ"}, {"쌀", "ㅅ"},
                                                       {"차", "ㅊ"}, {"힣", "ㅎ"},   {"ㄲ", "ㄲ"},
                                                       {"AB", "A"},  {"", ""}};
  for (const auto& [word, initial] : cases) EXPECT_EQ(KX_DT_Bonus::GetInitial(word), initial);
}

TEST_F(TablesTest, DailyPuzzlesFollowLanguageAndProgress) {
  // The columns may have gaps: a length of 0 and the absent a3 to a12 are skipped, which leaves 7
  // and 5.
  Load(ScriptableList::KX_DT_Dailyword, {{"map_hard.tsv", "idx|a1|a2|a13\n1|7|0|5\n"},
                                         {"map_hard_k.tsv", "idx|a1\n1|2\n"},
                                         {"words_fr.tsv", "Word\nÉTÉ\nHIVER\n"}});
  Load(ScriptableList::DT_KX_DailyPuzzle,
       {{"dailypuzzle.tsv", "idx|min_stage|max_stage|value\n1|2|50|20\n2|51|9999|40\n"}});
  // Both ends of a band belong to it: 50 still gives 20 and 51 already 40. Stage 1 lies below the
  // first band and gives 0.
  for (auto [stage, share] : {std::pair{1, 0}, {50, 20}, {51, 40}}) {
    Player().SetLastStage(stage);
    EXPECT_EQ(DT_KX_DailyPuzzle::GetDailyPuzzleDataUserWordValue(), share) << stage;
  }

  const auto hardLayout = [] {
    return KX_DT_Dailyword::GetDailyWordMapData(E_DailyPuzzleDifficulty::Hard).at(0)->WordLengths();
  };
  // French uses the common map but its own word list; Korean has a map of its own.
  PlayIn(French);
  EXPECT_THAT(hardLayout(), ElementsAre(7, 5));
  // Length is counted in letters, not bytes: ÉTÉ takes five bytes in UTF-8 and is filed under 3.
  EXPECT_EQ(KX_DT_Dailyword::GetDailyWordWordData(3).at(0)->Word, "ÉTÉ");
  PlayIn(Korean);
  EXPECT_THAT(hardLayout(), ElementsAre(2));
}

TEST_F(TablesTest, TheShopSeesOnlyItsOwnMarket) {
  Load(ScriptableList::DT_KX_Shop,
       {{"shopiapitem.tsv",
         "idx|market_id|market_product_id\n9|other|coins\n4|googleplay|coins\n2|googleplay|hat\n"}});
  // The list keeps the sheet's order, 4 before 2. Item 9 sells "coins" as well and stands first,
  // yet the product look-up passes over it because of its market. Only the look-up by idx ignores
  // the market.
  EXPECT_THAT(Ids(DT_KX_Shop::GetShopIapByMarket()), ElementsAre(4, 2));
  EXPECT_EQ(DT_KX_Shop::GetShopIapDataByProductID("coins")->idx, 4);
  EXPECT_NE(DT_KX_Shop::GetShopIapDataByIDX(9), nullptr);
}

TEST_F(TablesTest, SkinsOfAllKindsAreOrderedByPrice) {
  const std::string header = "idx|shop_idx|price\n";
  Load(ScriptableList::DT_KX_Skin, {{"devoz.tsv", header + "1|1001|300\n"},
                                    {"zuzuvu.tsv", header + "2|2002|0\n"},
                                    {"pet.tsv", header + "3|3003|100\n"}});
  // The three files merge into one list with rising prices 0, 100 and 300, whatever file a skin
  // comes from.
  EXPECT_THAT(Ids(DT_KX_Skin::GetSkinTableAll()), ElementsAre(2, 3, 1));
  EXPECT_EQ(DT_KX_Skin::GetSkinDataByShopID(3003)->price, 100);
  EXPECT_EQ(DT_KX_Skin::GetSkinStateByShopID(3003), E_SkinState::Pet);
  // An id without a row also yields CharOne, so that answer doesn't prove that the skin exists.
  EXPECT_EQ(DT_KX_Skin::GetSkinStateByShopID(3999), E_SkinState::CharOne);
}

TEST_F(TablesTest, ThemesAreEarnedInTurn) {
  Load(ScriptableList::DT_KX_Themes,
       {{"reward.tsv", "idx|clearstage_idx|img_name|s_answer_color\n0|0|a|FF0000\n1|20|b|oops\n2|50|c|\n"}});
  // The next theme is the first one whose clearstage_idx is above the given stage: 19 gives b at
  // 20, and 20 itself already moves on to c. Past the last theme the name is "0", not "".
  EXPECT_EQ(DT_KX_Themes::GetNextThemeName(19), "b");
  EXPECT_EQ(DT_KX_Themes::GetNextThemeName(20), "c");
  EXPECT_EQ(DT_KX_Themes::GetNextThemeName(50), "0");
  // Only the exact clear stage earns a theme, so 30, between 20 and 50, gives -1.
  EXPECT_EQ(DT_KX_Themes::GetThemeIdxByStage(30), -1);
  EXPECT_EQ(DT_KX_Themes::GetThemeIdxByStage(50), 2) << "the last theme is earned like any other";

  EXPECT_EQ(DT_KX_Themes::GetStoryThemeColor(), Color::Rgb(0xFF0000));
  Player().SetCurThemeIdx(1);
  // Theme 9 has no row, so the current theme's name is given. That theme's colour cell "oops" is
  // unreadable and turns into white.
  EXPECT_EQ(DT_KX_Themes::GetThemeName(9), "b");
  EXPECT_EQ(DT_KX_Themes::GetStoryThemeColor(), kWhite);
}

TEST_F(TablesTest, GiftsAreDrawnOnceEachByRarity) {
  Load(
      ScriptableList::DT_KX_Dailyreward,
      {{"dailyreward_list.tsv", "gidx|type|v1|rarity\n1|1|10|5\n1|2|20|5\n1|3|30|90\n2|1|10|0\n2|1|10|0\n"}});
  int lightFirst = 0;
  for (int draw = 0; draw < 1000; ++draw) {
    const auto gifts = DT_KX_Dailyreward::DailyRewardFindByGidx(1);
    // Asserting rather than expecting stops before begin() is read from an empty list, and keeps a
    // faulty draw from failing a thousand times.
    ASSERT_EQ(gifts.size(), 3u);
    ASSERT_EQ(gifts.ValueOr(E_ItemType::Magnifying), 20);
    // Counts the draws that bring Light, the type 3 row, first.
    lightFirst += gifts.begin()->first == E_ItemType::Light;
  }
  // Rarity acts as a weight, so a higher number comes sooner: 90 of 5 + 5 + 90 makes 900 of 1000
  // draws. The standard deviation is about 9.5, so a margin of 40 seldom fails by chance.
  EXPECT_NEAR(lightFirst, 900, 40);
  // Both rows of group 2 have the same type and weight 0, so there is no weight to draw by and
  // only one distinct gift to give.
  EXPECT_EQ(DT_KX_Dailyreward::DailyRewardFindByGidx(2).size(), 1u) << "a faulty group still ends";
}

TEST_F(TablesTest, LevelsAndQuestsEndAfterTheirLastRow) {
  Load(ScriptableList::DT_KX_Level, {{"level.tsv", "level|need_point|tier_name\n1|100|low\n2|200|high\n"}});
  EXPECT_EQ(DT_KX_Level::GetTierCaption(1), "low");
  // Level 3 is past the last row and keeps the last tier's caption. The points it needs are the
  // largest int, so a normal total never reaches the next level.
  EXPECT_EQ(DT_KX_Level::GetTierCaption(3), "high");
  EXPECT_EQ(DT_KX_Level::GetNeedPointToNextLv(3), std::numeric_limits<int>::max());

  Load(ScriptableList::DT_KX_Quest,
       {{"Achievement.tsv", "gidx|order_idx|need_count\n1|1|5\n1|2|9\n2|3|1\n"}});
  EXPECT_EQ(DT_KX_Quest::GetNextAchievementData(1, 1)->need_count, 9);
  // Group 2 has a row with order_idx 3, but a search never runs on from one group into the next.
  EXPECT_EQ(DT_KX_Quest::GetNextAchievementData(1, 2), nullptr);
  EXPECT_EQ(DT_KX_Quest::AchievementDataMaxCountByGidx(1), 2);
}

}  // namespace
}  // namespace palvoro
