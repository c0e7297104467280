/*
 * Checks the byte layout of an event's values and that they come back in the order of writing.
 * Objects given to WriteClass are fetched with ReadClass by their type.
 */
#include "core/events/game_event.h"

#include <gmock/gmock.h>

namespace palvoro {
namespace {

TEST(GameEventTest, EncodesValuesBackToBack) {
  GameEvent event;
  event.Write(3);
  event.Write(true);
  event.Write("ab");
  // The int takes four bytes, lowest first, the bool one, and the text its length before its
  // characters.
  EXPECT_THAT(event.Bytes(), testing::ElementsAre(3, 0, 0, 0, 1, 2, 'a', 'b'));
}

TEST(GameEventTest, ReadsBackWhatWasWritten) {
  // A length of 300 does not fit into one byte.
  const std::string longText(300, 'x');
  GameEvent event;
  event.Write(-7);
  event.Write(longText);
  event.Write(int64_t{1} << 40);
  event.Write(0.25f);
  event.WriteClass(std::vector{1, 2});

  EXPECT_EQ(event.ReadInt(), -7);
  EXPECT_EQ(event.ReadString(), longText);
  EXPECT_EQ(event.ReadLong(), int64_t{1} << 40);
  EXPECT_EQ(event.ReadFloat(), 0.25f);
  EXPECT_EQ(*event.ReadClass<std::vector<int>>(), (std::vector{1, 2}));
  EXPECT_EQ(event.ReadClass<int>(), nullptr);
}

TEST(GameEventTest, ReadingWhatIsNotThereGivesDefaults) {
  GameEvent event;
  event.Write(100);
  EXPECT_EQ(event.ReadString(), "") << "the first byte promises more text than there is";
  // The failed read is not rolled back, or this would give 100.
  EXPECT_EQ(event.ReadInt(), 0);

  event.WriteClass(1);
  event.Close();
  EXPECT_FALSE(event.ReadBool());
  EXPECT_EQ(event.ReadClass<int>(), nullptr);
}

}  // namespace
}  // namespace palvoro
