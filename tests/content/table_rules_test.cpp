// What the game's code takes for granted about the rows of its tables.
#include <map>

#include "content/content_fixture.h"
#include "core/data/njson.h"
#include "core/tables/caption_table.h"
#include "core/tables/daily_puzzle_tables.h"
#include "core/tables/guidance_tables.h"
#include "core/tables/progress_tables.h"
#include "core/tables/reward_tables.h"
#include "core/tables/shop_table.h"
#include "core/tables/skin_table.h"
#include "core/tables/stage_tables.h"
#include "core/tables/theme_table.h"
#include "services/game_service_manager.h"

namespace palvoro {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The tables hold these values as plain integers. The member's type is left open so that item,
// purchase and quest types can all be compared.
bool Is(int number, auto member) { return number == static_cast<int>(member); }

// Expects exactly one row for the condition and reads its first value as a number. A missing row
// or a value that is no number gives 0, so the caller can carry on after the failure; 0 is also
// what some lobby steps really hold.
int StageOfTutorial(const std::string& condition) {
  const auto rows = DT_KX_Tutorial::GetTutorialTableData_AboutType(condition);
  EXPECT_THAT(rows, SizeIs(1)) << "DT_KX_Tutorial.tutorial: " << condition;
  return rows.empty() ? 0 : ParseInt(rows[0]->start_cond_v1).value_or(0);
}

TEST_F(ContentTest, StagesRunWithoutGapsInGroupsOfTen) {
  for (const std::string puzzle : kPuzzles) {
    const auto groups = Read<GroupRow>("DT_KX_StageList", "group_" + puzzle);
    // The groups decide how many stages there should be: with 10 stages a group, 3 groups make
    // stage 30 the last.
    const int last = std::ssize(groups.All()) * kStagesPerGroup;
    ForEachRow<GroupRow>("DT_KX_StageList", "group_" + puzzle, [](const GroupRow& row, int number) {
      EXPECT_EQ(row.idx, number);
      EXPECT_EQ(row.gidx, number);
    });
    ForEachRow<StageRow>("DT_KX_StageList", "stageinfo_" + puzzle, [&](const StageRow& row, int number) {
      EXPECT_EQ(row.idx, number);
      EXPECT_EQ(row.order_idx, number);
      // Each stage points to its successor, and 0 ends the chain at the last one.
      EXPECT_EQ(row.next_idx, number == last ? 0 : number + 1);
      // The group and the place in it must give the stage's number: group 3, place 4 is (3 - 1) *
      // 10 + 4 = 24.
      EXPECT_EQ((row.gidx - 1) * kStagesPerGroup + row.sub_order_idx, number);
      EXPECT_EQ(row.photo_gidx, row.gidx);
      const PhotoRow* photo = DT_KX_Photostory::GetPhoto(row.photo_gidx);
      // ASSERT leaves only the lambda, so this row is given up before the null pointer is used and
      // the following rows are still checked.
      ASSERT_NE(photo, nullptr);
      // For stage 24, fourth in its group, the photo must name stage 24 - 4 + 1 = 21, the first of
      // the group.
      EXPECT_EQ(photo->stage_idx, number - row.sub_order_idx + 1) << "a photo opens with its group";
      if (row.rwd_type == E_ItemType::Theme) {
        // A theme given as a reward must be the one that the theme table assigns to the following
        // stage.
        EXPECT_EQ(row.rwd_value, DT_KX_Themes::GetThemeIdxByStage(number + 1));
      }
    });
  }
}

TEST_F(ContentTest, EachLaterStageHasAnOutfitThatUnderlinesIt) {
  // The two travellers' outfits of one number belong to the same destination.
  const auto devoz = DT_KX_Skin::GetSkinTableList(E_SkinState::CharOne);
  const auto zuzuvu = DT_KX_Skin::GetSkinTableList(E_SkinState::CharTwo);
  // The loop uses one index for both lists, so unequal lengths must stop the test first.
  ASSERT_EQ(devoz.size(), zuzuvu.size());
  for (size_t number = 0; number < devoz.size(); ++number)
    EXPECT_EQ(std::pair(devoz[number]->min_stage, devoz[number]->max_stage),
              std::pair(zuzuvu[number]->min_stage, zuzuvu[number]->max_stage))
        << "DT_KX_Skin.zuzuvu, row " << number + 1;

  for (const std::string puzzle : kPuzzles)
    ForEachRow<StageRow>("DT_KX_StageList", "stageinfo_" + puzzle, [](const StageRow& row) {
      // The upper end is excluded, so that neighbouring outfits may share a boundary. With windows
      // 1 to 11 and 11 to 21, stage 11 counts for the second only. Requiring exactly one match
      // rules out both gaps and overlaps.
      const auto namesThePlace = [&](auto* skin) {
        return skin->min_stage <= row.idx && row.idx < skin->max_stage;
      };
      EXPECT_EQ(std::ranges::count_if(DT_KX_Skin::GetSkinTableList(E_SkinState::CharOne), namesThePlace), 1);
      // The first stages, up to and including the limit in the constraints, need no outfit in
      // guide_line. The return ends the work on this row only.
      if (row.idx <= DT_KX_Constraints::GetConstraints(Constraints::answer_outline)) return;

      const SkinRow* skin = DT_KX_Skin::GetSkinDataByShopID(row.guide_line);
      ASSERT_NE(skin, nullptr);
      // The travellers take turns: odd stages name an outfit of CharOne, even ones of CharTwo.
      EXPECT_EQ(DT_KX_Skin::GetSkinStateByShopID(row.guide_line),
                row.idx % 2 ? E_SkinState::CharOne : E_SkinState::CharTwo);
      // Here the lower end is excluded and the upper included, the reverse of the window above.
      // With windows 1 to 11 and 11 to 21, the outfit underlining stage 11 is the first one.
      EXPECT_GT(row.idx, skin->min_stage);
      EXPECT_LE(row.idx, skin->max_stage);
    });
}

TEST_F(ContentTest, EverySkinCanBeObtained) {
  std::set<int> questRewards, starPrices;
  // The quests are read before the skins because the set they fill is what quest skins are checked
  // against below.
  ForEachRow<QuestStepRow>("DT_KX_Quest", "Achievement", [&](const QuestStepRow& row) {
    if (!Is(row.reward_type, E_ItemType::Skin)) return;
    EXPECT_NE(DT_KX_Skin::GetSkinDataByShopID(row.reward_v2), nullptr);
    questRewards.insert(row.reward_v2);
  });

  // Sheet, base of the shop ids and number of rows. The id is the base plus the row's number, so
  // the last row of zuzuvu is 2024. Adding a skin means raising the count here.
  const std::tuple<std::string, int, int> kinds[] = {
      {"devoz", 1000, 24}, {"zuzuvu", 2000, 24}, {"pet", 3000, 6}};
  for (const auto& [sheet, base, count] : kinds) {
    EXPECT_THAT(Read<SkinRow>("DT_KX_Skin", sheet).All(), SizeIs(count)) << sheet;
    ForEachRow<SkinRow>("DT_KX_Skin", sheet, [&, base = base](const SkinRow& row, int number) {
      EXPECT_EQ(row.idx, number);
      EXPECT_EQ(row.shop_idx, base + number);
      // The first outfit of each traveller must have reward type 0 and price 0. Pets have no such
      // exception, so 3001 goes through the checks below.
      if (row.shop_idx == 1001 || row.shop_idx == 2001) {
        EXPECT_EQ(std::pair(row.reward_type, row.price), std::pair(0, 0));
      } else if (Is(row.reward_type, E_PurchaseType::Quest)) {
        EXPECT_THAT(questRewards, Contains(row.shop_idx));
      } else if (Is(row.reward_type, E_PurchaseType::DailyStar)) {
        // The set lives outside the loop over the sheets, so a price in stars must be unique among
        // travellers and pets together.
        EXPECT_TRUE(starPrices.insert(row.price).second) << "two skins at one number of stars";
      } else {
        EXPECT_TRUE(Is(row.reward_type, E_PurchaseType::Gold));
      }
    });
  }

  // The board gives the first three pets' hints as letters and the others' as tiles.
  ForEachRow<SkinRow>("DT_KX_Skin", "pet", [](const SkinRow& pet) {
    const auto bones = DT_KX_Bonereward::GetBoneRewardDataListByGidx(pet.shop_idx);
    // Exactly one row must exist before bones[0] is read.
    ASSERT_THAT(bones, SizeIs(1));
    EXPECT_TRUE(Is(bones[0]->type, pet.idx <= 3 ? E_ItemType::Light : E_ItemType::Magnifying));
  });
}

TEST_F(ContentTest, NumberedRowsHaveNoGaps) {
  // Takes any row type with an idx, which must equal the row's number counted from 1.
  const auto countsFromOne = [](const auto& row, int number) { EXPECT_EQ(row.idx, number); };
  ForEachRow<GuideRow>("DT_KX_Guide", "guide", countsFromOne);
  ForEachRow<DailyBandRow>("DT_KX_DailyPuzzle", "dailypuzzle", countsFromOne);
  ForEachRow<RewardDayRow>("DT_KX_Dailyreward", "dailyreward_set", countsFromOne);
  std::set<std::string> tiers;
  ForEachRow<LevelRow>("DT_KX_Level", "level", [&](const LevelRow& row, int number) {
    EXPECT_EQ(row.level, number);
    EXPECT_GT(row.need_point, 0);
    // Several levels may share a tier, so the set counts distinct names and not rows.
    tiers.insert(row.tier_name);
  });
  EXPECT_GE(tiers.size(), 3u) << "DT_KX_Level.level has too few tiers";
  // The guide picks its tips by ratio, and must have two to choose between.
  const auto guide = Read<GuideRow>("DT_KX_Guide", "guide");
  EXPECT_GE(std::ranges::count_if(guide.All(), [](auto* tip) { return tip->ratio > 0; }), 2) << "DT_KX_Guide";
  EXPECT_GE(std::ssize(Read<ThemeRow>("DT_KX_Themes", "reward").All()), 8) << "DT_KX_Themes.reward";
  // Starting at -1 lets the first theme have clearstage_idx 0.
  int earlier = -1;
  ForEachRow<ThemeRow>("DT_KX_Themes", "reward", [&](const ThemeRow& row, int number) {
    // Themes are numbered from 0, unlike the rows checked above.
    EXPECT_EQ(row.idx, number - 1);
    // exchange hands back the previous theme's stage while storing this one, so the stages must
    // strictly rise: 0, 10, 20 passes, while 0, 10, 10 fails at the third.
    EXPECT_GT(row.clearstage_idx, std::exchange(earlier, row.clearstage_idx));
  });
}

TEST_F(ContentTest, QuestsAreLaddersAndThereIsAlwaysAnotherDailyOne) {
  std::map<int, int> steps;
  ForEachRow<QuestStepRow>("DT_KX_Quest", "Achievement", [&](const QuestStepRow& row) {
    EXPECT_EQ(row.gidx, row.quest_type);
    // A group's counter is created as 0 on first use and raised before the comparison, so each
    // group counts 1, 2, 3 on its own even if the rows of several groups are mixed.
    EXPECT_EQ(row.order_idx, ++steps[row.gidx]);
    // The first step of a group asks for step 0, which should find nothing; its need_count then
    // only has to be above 0. Later steps must ask for more than the one before.
    const QuestStepRow* before = DT_KX_Quest::GetCurAchievementData(row.gidx, row.order_idx - 1);
    EXPECT_GT(row.need_count, before ? before->need_count : 0);
  });
  // Walks the quest types from 1 up to, but not including, Last, so a type added to the enum needs
  // its ladder in the table.
  for (int type = 1; !Is(type, E_QuestType::Last); ++type)
    EXPECT_TRUE(steps.contains(type)) << "DT_KX_Quest.Achievement has no group " << type;

  const auto daily = Read<DailyQuestRow>("DT_KX_Quest", "dailyquest");
  std::set<int> dailyTypes;
  for (const DailyQuestRow* quest : daily.All()) dailyTypes.insert(quest->quest_type);
  EXPECT_EQ(dailyTypes, std::set<int>({1, 2, 3, 4})) << "DT_KX_Quest.dailyquest";
  for (int stage = 1; stage <= DT_KX_StageList::GetStageTableLastStageID(); ++stage) {
    // Both ends count here, so a quest with the limits 5 and 9 is eligible at stages 5 and 9 as
    // well.
    const auto eligible = [&](auto* quest) { return quest->min_stage <= stage && stage <= quest->max_stage; };
    EXPECT_GE(std::ranges::count_if(daily.All(), eligible), 2) << "DT_KX_Quest.dailyquest at stage " << stage;
  }
}

TEST_F(ContentTest, EveryDayAndMonthHasItsRewards) {
  ForEachRow<RewardDayRow>("DT_KX_Dailyreward", "dailyreward_set", [](const RewardDayRow& day) {
    const int boxes = DT_KX_Dailyreward::GetDailyRewardListGidxCountByRefIdx(day.ref_idx);
    EXPECT_THAT(boxes, AnyOf(1, 2, 3));
    // Two look-ups over the same reference must agree on the number of boxes.
    EXPECT_EQ(std::ssize(DT_KX_Dailyreward::DailyRewardFindByGidx(day.ref_idx)), boxes)
        << "an item type repeats";
  });
  for (int month = 1; month <= 12; ++month) {
    std::vector<int> slots;
    for (const MilestoneRow* row : DT_KX_DailyPuzzle::GetDailyPuzzleRewardData(month))
      slots.push_back(row->sub_idx);
    // ElementsAre compares order too, so five rows with the right numbers in the wrong order also
    // fail.
    EXPECT_THAT(slots, ElementsAre(1, 2, 3, 4, 5)) << "DT_KX_DailyPuzzle.reward_list, month " << month;
  }
}

TEST_F(ContentTest, AdvertisementsAndOffersArePaced) {
  constexpr int kDay = 24 * 60 * 60;
  for (E_AdsType type : EnumValues<E_AdsType>()) {
    const std::string name = EnumName(type);
    SCOPED_TRACE("DT_KX_Ads.ads, " + name);
    const AdsRow* row = DT_KX_Ads::GetAdsTableData(name);
    ASSERT_NE(row, nullptr);
    // This type needs a row, but its numbers may be 0, so it leaves before the check for positive
    // values.
    if (type == E_AdsType::B_NonPlayTuto) continue;
    // For videorwd the number that has to be positive is in rwd_value, for the other types in
    // rate.
    EXPECT_GT(type == E_AdsType::videorwd ? row->rwd_value : row->rate, 0);
    // Names that begin with "limit_" and contain "_time" hold seconds for a countdown. The largest
    // value allowed is 86 399, which is 23:59:59.
    if (name.starts_with("limit_") && name.find("_time") != name.npos) {
      EXPECT_LT(row->rate, kDay) << "the countdown shows no days";
    }
  }
}

// A remote setting that is left out still has a default, and that would override the table.
TEST_F(ContentTest, TheBuiltInRemoteSettingsAgreeWithTheTable) {
  // Decoded into the service manager's own object and not into a local one, so that the look-ups
  // through TableManager below run with these settings in place. The reference is only a short
  // name for that object.
  const auto& remote = GameServiceManager::version() =
      NJson::Decode<VersionCheck>(device.settings.remoteSettings);
  ASSERT_TRUE(remote);
  EXPECT_TRUE(remote->rankTabView);
  EXPECT_EQ(remote->B_NonPlayTuto, "0") << "every new player should see the prologue";
  ForEachRow<AdsRow>("DT_KX_Ads", "ads", [](const AdsRow& row) {
    // Compares the value that the game gets with the raw rate in the row. An ads_type that is no
    // enumerator makes value() throw, which fails the test.
    EXPECT_EQ(TableManager::GetAdsTableData(ParseEnum<E_AdsType>(row.ads_type).value()), row.rate)
        << row.ads_type;
  });
}

TEST_F(ContentTest, EveryProductIsDistinctAndGrantsSomething) {
  std::set<std::string> names;
  int forAdvertisement = 0, withSkins = 0;
  ForEachRow<ProductRow>("DT_KX_Shop", "shopiapitem", [&](const ProductRow& row) {
    names.insert(row.name_cap);
    // Looks for "ad" as a whole part between underscores: "coin_ad_1" counts, "coin_adding" does
    // not. The condition is a bool, so a product adds 1 at most.
    forAdvertisement += row.tap_group == 3 && std::ranges::count(Split(row.product_id, '_'), "ad");
    EXPECT_THAT(row.tap_group, AnyOf(1, 2, 3));
    // Looking the product up by its other keys must lead to the same row as its idx. If two
    // products shared a key, one look-up could not answer with both rows, and one of them would
    // fail here.
    EXPECT_EQ(DT_KX_Shop::GetShopIapDataByProductID(row.market_product_id),
              DT_KX_Shop::GetShopIapDataByIDX(row.idx));
    EXPECT_EQ(DT_KX_Shop::GetShopIapDataByProductIDX(row.product_idx),
              DT_KX_Shop::GetShopIapDataByIDX(row.idx));
    if (row.product_limit == 1) {
      // An offer has a window when its last stage is above its first. Among products limited to
      // one, those with a window must be in group 1 and those without must not.
      EXPECT_EQ(row.max_stage > row.min_stage, row.tap_group == 1)
          << "a window makes an offer a special package";
    }
    const auto items = DT_KX_Shop::GetShopItemListByRefIdx(row.product_refgidx);
    EXPECT_THAT(items, Not(IsEmpty()));
    for (const ProductItemRow* item : items) {
      EXPECT_GT(item->itm_v1, 0);
      // The equality works both ways: a skin item must name an existing skin in itm_v2, and an
      // item of another type must not hold a number that is some skin's shop id.
      EXPECT_EQ(DT_KX_Skin::GetSkinDataByShopID(item->itm_v2) != nullptr,
                Is(item->itm_type, E_ItemType::Skin));
    }
    // Counts products and not skins: a bundle of two outfits adds 1.
    withSkins += std::ranges::any_of(items, [](auto* item) { return Is(item->itm_type, E_ItemType::Skin); });
  });
  EXPECT_THAT(names, Contains("caption_removeads"));
  EXPECT_EQ(forAdvertisement, 1) << "the coins that an advertisement pays for";
  EXPECT_GE(withSkins, 1) << "an outfit bundle";
}

TEST_F(ContentTest, TutorialsComeInAnOrderThatWorks) {
  const int shuffle = StageOfTutorial("shuffle_stage");
  // Starting with the shuffle's stage and inserting each further one makes a shared stage show up
  // as a failed insert.
  std::set<int> stages = {shuffle};
  for (const char* step :
       {"hint_stage", "spyglass_stage", "word_dic_stage", "dictionary_stage", "shop_stage"}) {
    EXPECT_GT(StageOfTutorial(step), shuffle) << step;
    EXPECT_TRUE(stages.insert(StageOfTutorial(step)).second) << step << " shares its stage";
  }
  // The step that introduces the dictionary must come before the stage from which the constraint
  // ad_dictionary_stage applies.
  EXPECT_LT(StageOfTutorial("dictionary_stage"),
            DT_KX_Constraints::GetConstraints(Constraints::ad_dictionary_stage));
  EXPECT_GT(StageOfTutorial("shop_stage"), DT_KX_Constraints::GetConstraints(Constraints::finger_drag_stage));

  // The lobby's tour goes on to whichever row has the next number.
  int stop = 0;
  for (const char* step : {"camera_lobby", "quest_lobby", "photostory_lobby", "theme_lobby", "skin_lobby"})
    EXPECT_EQ(StageOfTutorial(step), ++stop) << step;
  // The tour took the numbers 1 to 5, so stop is 5 here and this step needs at least 7. The number
  // 6 would make it the tour's next stop.
  EXPECT_GT(StageOfTutorial("skin_skill_lobby"), stop + 1);
  for (const char* step : {"training_lobby", "ranking_lobby", "pet_skill_lobby"})
    EXPECT_EQ(StageOfTutorial(step), 0) << step;
  EXPECT_EQ(DT_KX_Tutorial::GetTutorialTableData_AboutType("shuffle_stage")[0]->idx,
            Read<TutorialRow>("DT_KX_Tutorial", "tutorial").All()[0]->idx)
      << "the shuffle comes first";

  // One points at a hidden button; the other shows nothing and holds up every later step.
  for (const char* step : {"story_stage", "storyshare_lobby"})
    EXPECT_THAT(DT_KX_Tutorial::GetTutorialTableData_AboutType(step), IsEmpty()) << step;

  ForEachRow<ContentLockRow>("DT_KX_Tutorial", "content_lock", [](const ContentLockRow& lock) {
    EXPECT_THAT(lock.type, AnyOf("stage", "lobby"));
    // A v1 that is no number becomes 0, which no stage has, since order_idx counts from 1.
    EXPECT_NE(DT_KX_StageList::GetStageTableStageInfoData_ForOrder(ParseInt(lock.v1).value_or(0)), nullptr);
  });
}

// A player who never buys or watches anything earns, from stamps, group rewards and photos alone, enough for
// a hint about every third stage.
TEST_F(ContentTest, AHintAboutEveryThirdStageIsFree) {
  constexpr int kDearestHint = 100;  // a light, as the game manager's template prices it
  for (const std::string puzzle : kPuzzles) {
    int gold = 0, hints = 0, stages = 0;
    const auto earn = [&](E_ItemType type, int value) {
      // Gold is pooled and turned into hints at the end, while both kinds of hint count as they
      // are. Rewards of other types add nothing.
      if (type == E_ItemType::Gold) gold += value;
      if (type == E_ItemType::Light || type == E_ItemType::Magnifying) hints += value;
    };
    const auto stageRows = Read<StageRow>("DT_KX_StageList", "stageinfo_" + puzzle);
    const auto groupRows = Read<GroupRow>("DT_KX_StageList", "group_" + puzzle);
    // The photos are not split by puzzle, so each puzzle is credited with all of them.
    const auto photoRows = Read<PhotoRow>("DT_KX_Photostory", "reward");
    for (const StageRow* stage : stageRows.All()) {
      earn(stage->rwd_type, stage->rwd_value);
      ++stages;
    }
    for (const GroupRow* group : groupRows.All())
      earn(static_cast<E_ItemType>(group->rwd_type), group->rwd_value);
    for (const PhotoRow* photo : photoRows.All()) gold += photo->reward_coin;
    // The division drops any gold short of a whole hint. With 240 stages and 20 hints, 6050 gold
    // buys 60 more, and 3 * 80 = 240 just passes; 5999 gold buys 59 and gives 237, which fails.
    EXPECT_GE(3 * (hints + gold / kDearestHint), stages)
        << puzzle << ": " << gold << " gold, " << hints << " hints";
  }
}

TEST_F(ContentTest, TheRowsThatTheCodeAsksForByNameExist) {
  EXPECT_NE(Caption("Is ServerError"), "");
  EXPECT_THAT(Read<CaptionRow>("DT_KX_CaptionKR", "caption_list").All(), Not(IsEmpty()));
  EXPECT_NE(DT_KX_Tutorial::GetTutorialTableContentLockData("daily_btn"), nullptr);
  // There must be exactly one high_score row, while the types below may have several.
  EXPECT_THAT(DT_KX_Achievement::GetAchievementTableDataList("high_score"), SizeIs(1));
  for (const char* type : {"stage_clear", "dailypuzzle_clear"})
    EXPECT_THAT(DT_KX_Achievement::GetAchievementTableDataList(type), Not(IsEmpty())) << type;
  ForEachRow<PushRow>("DT_KX_Push", "push",
                      [](const PushRow& row) { EXPECT_THAT(row.type, AnyOf("recent", "time")); });
}

}  // namespace
}  // namespace palvoro
