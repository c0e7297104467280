/*
 * Pins down the allowance of each mission type, and the order and batch sizes in which a board's
 * items go in a wave.
 */
#include <gmock/gmock.h>

#include "play/screen/mission.h"
#include "play/screen/wave.h"

namespace palvoro {
namespace {

using testing::ElementsAre;

TEST(MissionAllowance, GrowsWithTheWordsAndRoundsInThePlayersFavour) {
  EXPECT_EQ(MissionAllowance(E_MissionType::TIME, 5, 8), 40);
  // These results fit half the first number, rounded up: 5 gives 2.5 and so 3, while 4 gives 2
  // exactly.
  EXPECT_EQ(MissionAllowance(E_MissionType::MISS, 5, 8), 3);
  EXPECT_EQ(MissionAllowance(E_MissionType::MISS, 4, 8), 2);
  EXPECT_EQ(MissionAllowance(E_MissionType::TRY, 5, 8), 8);
  EXPECT_EQ(MissionAllowance(E_MissionType::TRY, 4, 8), 6);
}

TEST(Wave, ASmallBoardGoesAtOnceFromOneSide) {
  const std::vector fromRight{1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(WaveOrder(fromRight, {8, 7, 6, 5, 4, 3, 2, 1}), fromRight);
  EXPECT_THAT(WaveBatches(8), ElementsAre(8));
}

TEST(Wave, ALargeBoardGoesFromBothSidesAndGathersPace) {
  EXPECT_THAT(WaveOrder<int>({1, 2, 3, 4, 5, 6, 7, 8, 9}, {9, 8, 7, 6, 5, 4, 3, 2, 1}),
              ElementsAre(1, 9, 2, 8, 3, 7, 4, 6, 5));
  EXPECT_THAT(WaveBatches(9), ElementsAre(1, 1, 1, 1, 1, 1, 3));
  // Batch sizes must add up to the count: six ones, 3, 4, 5 and 5 make 23, so the last batch holds
  // 2.
  EXPECT_THAT(WaveBatches(25), ElementsAre(1, 1, 1, 1, 1, 1, 3, 4, 5, 5, 2));
}

}  // namespace
}  // namespace palvoro
