/*
 * Checks how nodes are fitted to the screen: offsets and scales for the banner, shifts away from a
 * cut-out, scaling by aspect class and a least width. The fixture's screen counts as 16:9 without
 * a cut-out, so the plain expectations depend on it.
 */
#include "core/fitting/resolution.h"
#include "core/events/game_event_subject.h"
#include "core/fitting/safe_area_patch.h"
#include "core/fitting/time_label_bg_positioner.h"
#include "core/game/game_manager.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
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

  // The main scene brings the banner, so a node built from here on takes the values for ads.
  Game().StartMainScene();
  const Node& node = fitted();
  EXPECT_EQ(node.position, Vec2(0, 100));
  EXPECT_EQ(node.scale, Vec2(0.5f, 0.5f));

  Player().SetRemoveAdState(true);
  // The node follows the purchase at once, with no frame run in between.
  EXPECT_EQ(node.position, Vec2());
  EXPECT_EQ(node.scale, Vec2(1, 1));
}

TEST(SafeArea, AnchoredEdgesMoveByHalfTheirInset) {
  // The rectangle holds two corners, not a corner and a size. The lower inset is 60, half of it
  // 30; the upper is 2340 - 2249 = 91, whose half is cut to 45.
  const Rect safe{{0, 60}, {1080, 2249}};
  const Vec2 screen{1080, 2340};
  EXPECT_EQ(SafeAreaShift(Pivot::Bottom, safe, screen), Vec2(0, 30));
  EXPECT_EQ(SafeAreaShift(Pivot::TopRight, safe, screen), Vec2(0, -45));
  EXPECT_EQ(SafeAreaShift(Pivot::Left, safe, screen), Vec2());
}

TEST_F(Fitting, TargetsAreScaledForTheScreensShapeAndAgainWhenAsked) {
  Node &target = MainCamera().AddChild("Target"), &gone = MainCamera().AddChild("Gone");
  auto& fit = MainCamera().AddChild("Fit").Add<QFSetResolution>();
  fit.targetObject = {gone, target};
  // The destroyed target stays in the list, and fitting has to pass over it and still reach the
  // next one.
  gone.Destroy();
  RunFrames();
  fit.SetResolution(E_QFResolution::AspectRatio_4vs3);
  EXPECT_EQ(target.scale, Vec2(0.75f, 0.75f));
  // The event fits again for the real screen, which replaces the 0.75 of the forced 4:3 class.
  SendGameEvent(GameEventType::OneTarget_ResolutionNow);
  EXPECT_EQ(target.scale, Vec2(1, 1));
}

TEST_F(Fitting, WithoutACutOutTheSafeAreaPatchKeepsTheTemplatesOffset) {
  const Node& node = MainCamera().Instantiate("Corner", [](Node& corner) {
    corner.Add<Anchor>(Pivot::TopRight, Vec2(-20, -30));
    corner.Add<NguiSafeAreaPatch>();
  });
  // Fitting once more must not add to the offset or lose it.
  node.Get<NguiSafeAreaPatch>()->ResolutionNow();
  EXPECT_EQ(node.Get<Anchor>()->pixelOffset, Vec2(-20, -30));
  EXPECT_FALSE(NguiSafeAreaPatch::IsNotchDisplay_LeftMiddle());
}

TEST_F(Fitting, ATimersBackgroundKeepsItsLeastWidth) {
  Node& node = MainCamera().AddChild("Timer");
  Sprite& background = node.Add<Sprite>();
  node.Add<TimeLabelBgPositioner>();
  // A width of 150 is raised to 184, one of 200 is left alone, and the height stays 40 in both.
  for (const auto& [width, kept] : {std::pair{150, 184}, {200, 200}}) {
    background.size = {width, 40};
    RunFrames(2);
    EXPECT_EQ(background.size, Vec2(kept, 40));
  }
}

}  // namespace
}  // namespace palvoro
