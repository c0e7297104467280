/*
 * Checks the helpers for stored preferences, shuffling and writing times. The preference tests
 * look into the store behind the helpers, because a getter may write as well as read.
 */
#include "core/util/util.h"

#include <gmock/gmock.h>

#include "core/util/extention.h"
#include "engine/engine.h"
#include "support/test_device.h"

namespace palvoro {
namespace {

using testing::ElementsAre;
using Key = E_PlayerPrefsKeys;

class Util : public testing::Test {
 protected:
  // Declared before the two members below, which refer to it.
  platform::Device device = MakeTestDevice();
  platform::Preferences& store = *device.preferences;
  Engine engine{device, 1};
};

TEST_F(Util, GettersStoreTheirDefaultsButNeverReplaceAValue) {
  EXPECT_EQ(QFUtil::GetPlayerPrefs_Integer(Key::Language, 4), 4);
  EXPECT_EQ(store.GetInt("Language"), 4);
  store.SetInt("SE_Status", 7);
  // The stored 7 is an int; read as a boolean, any such non-zero number is true. Read as a string
  // it gives the default, and that default is not written over the 7.
  EXPECT_TRUE(QFUtil::GetPlayerPrefs_Boolean(Key::SE_Status, false));
  EXPECT_EQ(QFUtil::GetPlayerPrefs_String(Key::SE_Status, "other type"), "other type");
  EXPECT_EQ(store.GetInt("SE_Status"), 7);
}

TEST_F(Util, OnlyTheProgressKeyHasVersionsAndTheyAreDeletedTogether) {
  // SharedData ignores the prefix and is stored under its plain name.
  QFUtil::SetPlayerPrefs(Key::SharedData, "shared", "Version_10_Data");
  EXPECT_EQ(store.GetString("SharedData"), "shared");

  // The deletion isn't told the prefix, so it has to clear each versioned name by itself.
  for (const std::string prefix : {"Version_10_Data", "Version_8_Data", ""}) {
    QFUtil::SetPlayerPrefs(Key::TotalUserData, "progress", prefix);
    EXPECT_TRUE(store.Has(prefix + "TotalUserData"));
    QFUtil::DeletePlayerPrefs(Key::TotalUserData);
    EXPECT_FALSE(store.Has(prefix + "TotalUserData"));
  }
}

TEST_F(Util, Shuffles) {
  // Takes items in turn from the front and the back until they meet in the middle.
  EXPECT_THAT(QFUtil::ListCrossShuffle<int>({0, 1, 2, 3, 4}), ElementsAre(0, 4, 1, 3, 2));
  EXPECT_THAT(QFUtil::ListCrossShuffle<int>({0, 1, 2, 3}), ElementsAre(0, 3, 1, 2));

  std::set<std::string> orders;
  // With six equally likely orders, the chance that 100 shuffles miss one is below one in a
  // million. The set sorts them for the comparison.
  for (int i = 0; i < 100; ++i) {
    std::string letters = "abc";
    QFUtil::Shuffle(letters);
    orders.insert(letters);
  }
  EXPECT_THAT(orders, ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
}

TEST_F(Util, WritesTimesAndDates) {
  // Leading units that are zero are left out. Hours wrap at a day: 90000 seconds are 25 hours and
  // show as 01.
  for (const auto& [seconds, text] :
       {std::pair{3725, "01 : 02 : 05"}, {125, "02 : 05"}, {5, "05"}, {90'000, "01 : 00 : 00"}})
    EXPECT_EQ(QFUtil::ToString_HMS(seconds, true), text);
  EXPECT_EQ(QFUtil::ToString_YYMMDD(true, {2026, 3, 7}), "260307");
  EXPECT_EQ(QFUtil::ToString_YYMMDD(false, {2026, 3, 7}), "20260307");
  EXPECT_EQ(QFUtil::ChangeMonthNumtoString(6, true), "JUNE");
  EXPECT_EQ(QFUtil::ChangeMonthNumtoString(13, false), "");
}

TEST(Extention, SplitsATimeIntoMinutesAndSeconds) {
  // Negative times round down, so -1 second is minute -1 and second 59.
  for (const auto& [time, minutes, seconds] : {std::tuple{125.f, 2, 5}, {59.9f, 0, 59}, {-1.f, -1, 59}}) {
    EXPECT_EQ(Extention::GetMinutes(time), minutes);
    EXPECT_EQ(Extention::GetSeconds(time), seconds);
  }
}

}  // namespace
}  // namespace palvoro
