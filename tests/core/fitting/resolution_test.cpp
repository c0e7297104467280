#include "core/fitting/resolution.h"
#include "core/fitting/safe_area_patch.h"
#include "core/game/game_manager.h"
#include "engine/ui/widget.h"
#include "player/user_data_manager.h"
#include "support/game_fixture.h"

namespace palvoro {
namespace {

using Fitting = GameFixture;

TEST_F(Fitting, TheBannersValuesHoldUntilAdsAreRemoved) {
  const auto fitted = []() -> Node& {
    return MainCamera().Instantiate("Fitted", [](Node& node) {
      auto& fit = node.Add<QFSetResolution_OneTarget>();
      fit.position_Ads[E_QFResolution::AspectRatio_16vs9] = {0, 100};
      fit.scale_Ads = 0.5f;
    });
  };
  EXPECT_EQ(fitted().position, Vec2()) << "the title has no banner";

  Game().StartMainScene();
  const Node& node = fitted();
  EXPECT_EQ(node.position, Vec2(0, 100));
  EXPECT_EQ(node.scale, Vec2(0.5f, 0.5f));

  Player().SetRemoveAdState(true);
  EXPECT_EQ(node.position, Vec2());
  EXPECT_EQ(node.scale, Vec2(1, 1));
}

TEST(SafeArea, AnchoredEdgesMoveByHalfTheirInset) {
  const Rect safe{{0, 60}, {1080, 2249}};
  const Vec2 screen{1080, 2340};
  EXPECT_EQ(SafeAreaShift(Pivot::Bottom, safe, screen), Vec2(0, 30));
  EXPECT_EQ(SafeAreaShift(Pivot::TopRight, safe, screen), Vec2(0, -45));
  EXPECT_EQ(SafeAreaShift(Pivot::Left, safe, screen), Vec2());
}

}  // namespace
}  // namespace palvoro
