/*
 * Checks how text from the cloud becomes numbers, flags, dates and quest types, with a neutral
 * value for whatever cannot be read.
 */
#include "services/cloud/cloud_values.h"

#include <gtest/gtest.h>

namespace palvoro {
namespace {

TEST(CloudValues, WhatCannotBeReadIsZero) {
  EXPECT_EQ(ConvertToString(std::nullopt), "");
  EXPECT_EQ(ConvertToInt("-12"), -12);
  // Too large for a 32-bit int, so it gives 0 and not a cut-off number.
  EXPECT_EQ(ConvertToInt("99999999999"), 0);
  EXPECT_TRUE(ConvertToBool("True"));
  EXPECT_FALSE(ConvertToBool("yes"));
  EXPECT_EQ(ConvertToDateTime("2026-03-07T05:00:00"), DateTime(2026, 3, 7, 5));
  EXPECT_EQ(ConvertToDateTime("soon"), DateTime());
  EXPECT_EQ(FindQuestTypeByString("DailyQuest"), E_QuestType::DailyQuest);
  for (const char* other : {"Last", "stageclear", "1"})
    EXPECT_EQ(FindQuestTypeByString(other), E_QuestType::None);
}

}  // namespace
}  // namespace palvoro
