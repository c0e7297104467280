/*
 * Follows one pool through popping, returning and topping up, with each tile tagged by its order
 * of creation.
 */
#include "core/pool/object_pool.h"
#include "support/game_fixture.h"

namespace palvoro {
namespace {

using Pool = GameFixture;

TEST_F(Pool, HandsOutTheOldestMakesMoreAndIsToppedUp) {
  int made = 0;
  auto& pool = MainCamera().AddChild("Pool").Add<ObjectPool>();
  pool.objectPool.push_back({"Tile", [&](Node& tile) { tile.tag = std::to_string(made++); }, 5});
  pool.InitObjectPool();

  Node& board = MainCamera().AddChild("Board");
  // Five tiles are ready and two more are made on demand.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(pool.PopFromPool("Tile", board)->tag, std::to_string(i));
  EXPECT_EQ(board.Children().size(), 7u);
  EXPECT_FALSE(board.Children().back()->ActiveSelf());
  EXPECT_EQ(pool.PopFromPool("tile", board), nullptr);

  EXPECT_TRUE(pool.PushToPool("Tile", *board.Children().front()));
  pool.PushingWhileDestroy("Tile");
  // One tile came back, so topping up to five makes four: 7 + 4 = 11.
  EXPECT_EQ(made, 11);
  EXPECT_EQ(pool.PopFromPool("Tile", board)->tag, "0");
}

}  // namespace
}  // namespace palvoro
