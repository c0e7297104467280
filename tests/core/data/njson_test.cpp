/*
 * Checks how records become JSON and come back, using two sample structs whose fields cover
 * numbers, enums, dates, optionals, lists, maps and a nested record. Decoding starts from the
 * fields' defaults, replaces what it can read, and reports through a flag whether something was
 * wrong; text that is no record gives no result. Some tests compare exact text, so reordering the
 * fields changes what they expect.
 */
#include "core/data/njson.h"

#include <gmock/gmock.h>

#include "player/player_enums.h"

namespace palvoro {
namespace {

using testing::ElementsAre;

struct Stop {
  RECORD;
  std::string FIELD(city);
  int FIELD(nights, 2);
};

struct Trip {
  RECORD;
  D_Int32 FIELD(gold, 5);
  bool FIELD(booked);
  // Not a FIELD, so it is neither written nor read: the 9 set below is absent from the text, and a
  // "scratch" in the input leaves it at 0.
  int scratch = 0;

  float FIELD(share);
  E_SkinState FIELD(guide);
  DateTime FIELD(start);
  std::optional<DateTime> FIELD(end);
  // The default given here replaces Stop's own empty city, while nights keeps its 2.
  Stop FIELD(first, "Rome");
  std::vector<int> FIELD(seats);
  OrderedMap<E_PuzzleLanguage, Stop> FIELD(stops);
  std::optional<OrderedMap<int, D_Int32>> FIELD(costs);
};

TEST(NJson, WritesCompactTextInDeclaredOrderAndReadsItBack) {
  const Trip trip{.gold = 150,
                  .scratch = 9,
                  .share = 0.1f,
                  .guide = E_SkinState::Pet,
                  .first = {"서울 \"é\"\n"},
                  .seats = {3, -1},
                  .stops = {{E_PuzzleLanguage::French, {"{"}}, {E_PuzzleLanguage::English, {}}},
                  .costs = {{{7, 1}, {-1, 2}}}};
  // An enum is written as a number when it is a value but by name when it is a key of a map. A
  // date that was never set appears as year 1, and an empty optional as null.
  const std::string text =
      R"({"gold":150,"booked":false,"share":0.1,"guide":2,"start":"0001-01-01T00:00:00","end":null,)"
      R"("first":{"city":"서울 \"é\"\n","nights":2},"seats":[3,-1],)"
      R"("stops":{"French":{"city":"{","nights":2},"English":{"city":"","nights":2}},"costs":{"7":1,"-1":2}})";
  EXPECT_EQ(NJson::Encode(trip), text);

  // Starts as true so that the check below proves that Decode clears it.
  bool flawed = true;
  EXPECT_EQ(NJson::Encode(NJson::Decode<Trip>(text, &flawed)), text);
  EXPECT_FALSE(flawed);
}

TEST(NJson, MissingUnknownAndNullMembersAreNoFlaw) {
  bool flawed = true;
  // Names match whatever their case, so "BOOKED" sets booked. Both spellings of nights reach the
  // same field, which ends as 6.
  const auto trip = NJson::Decode<Trip>(
      R"({"BOOKED":true,"extra":[1],"scratch":4,"seats":null,"first":{"Nights":1,"nights":6}})", &flawed);
  ASSERT_TRUE(trip);
  EXPECT_FALSE(flawed);
  EXPECT_TRUE(trip->booked);
  EXPECT_EQ(trip->gold, 5);
  EXPECT_EQ(trip->scratch, 0);
  EXPECT_EQ(trip->first.city, "Rome");
  EXPECT_EQ(trip->first.nights, 6);
}

TEST(NJson, SkipsWhatIsWrongAndReadsTheRest) {
  // Each text has a flaw beside good seats: 3000000000 is too large for 32 bits, and the last text
  // breaks off after seats was read.
  for (const char* text : {R"({"gold":"150","seats":[1,2]})", R"({"gold":3000000000,"seats":[1,2]})",
                           R"({"seats":[1,{},null,2]})", R"({"start":"soon","first":[],"seats":[1,2]})",
                           R"({"stops":{"Klingon":{}},"seats":[1,2]})", R"({"seats":[1,2],"gold":)"}) {
    bool flawed = false;
    const auto trip = NJson::Decode<Trip>(text, &flawed);
    ASSERT_TRUE(trip) << text;
    EXPECT_TRUE(flawed) << text;
    EXPECT_EQ(trip->gold, 5) << text;
    EXPECT_THAT(trip->seats, ElementsAre(1, 2)) << text;
  }
}

TEST(NJson, GivesNothingForWhatIsNoRecord) {
  // The million brackets make sure that deep nesting is refused instead of using up the stack.
  for (const std::string& text :
       std::vector<std::string>{"", "null", "<html>", "{oops", "[1]", "7", std::string(1'000'000, '[')})
    EXPECT_FALSE(NJson::Decode<Trip>(text)) << text.substr(0, 10);
}

TEST(NJson, ReadsNoMoreValuesThanAnyRecordHolds) {
  const auto seats = [](size_t count) {
    std::string text = R"({"seats":[)";
    for (size_t i = 0; i < count; ++i) text += "1,";
    // Turns the last comma into the closing bracket: a count of 2 gives {"seats":[1,1]}. The count
    // must be at least 1, or the opening bracket would be overwritten.
    text.back() = ']';
    return text + "}";
  };
  // With the record and its list, 100 000 values.
  bool flawed = true;
  EXPECT_EQ(NJson::Decode<Trip>(seats(99'998), &flawed)->seats.size(), 99'998u);
  EXPECT_FALSE(flawed);
  // One number more makes 100 001 values. The record still comes back, with a shorter list and the
  // flag set.
  EXPECT_LT(NJson::Decode<Trip>(seats(99'999), &flawed)->seats.size(), 99'999u);
  EXPECT_TRUE(flawed);
}

TEST(OrderedMap, KeepsOrderThroughErasingAndCopying) {
  OrderedMap<int, int> map{{5, 1}, {2, 2}, {9, 3}, {4, 4}};
  map.erase(2);
  map.EraseKeysIf([](int key) { return key == 9; });
  // A key that was erased and added again goes to the end, not to its old place.
  map[2] = 5;
  OrderedMap<int, int> copy;
  copy = map;
  // Writing to the copy must leave the first map's 5 at 1, so the two may not share entries.
  copy[5] = 6;
  EXPECT_EQ(NJson::Encode(map), R"({"5":1,"4":4,"2":5})");
  EXPECT_EQ(NJson::Encode(copy), R"({"5":6,"4":4,"2":5})");
  EXPECT_EQ(map.Find(9), nullptr);
}

}  // namespace
}  // namespace palvoro
