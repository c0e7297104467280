// Where one thing would hide another on a low or a tall screen: the result card and the top bar, the finger
// that points at the daily button and the banner, the board and the character's cloud.
#include <numeric>

#include "engine/draw/draw_order.h"
#include "engine/runtime.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "kit/palette.h"
#include "lobby/tutorial/tutorial_guide.h"
#include "play/result/popup_passport.h"
#include "play/screen/game_scene.h"
#include "puzzle/board/starting_point.h"
#include "puzzle/logic/logic_manager.h"
#include "services/local/house_ads.h"
#include "support/tutorial_scenario.h"

namespace palvoro {
namespace {

// In pixels from the top left, as a player sees it.
Rect PixelBox(const Widget& widget, const Placement& place) {
  const Rect world = place.transform(widget.Bounds());
  return {Screen::WorldToPixel({world.min.x, world.max.y}), Screen::WorldToPixel({world.max.x, world.min.y})};
}

// The pictures and words drawn now that pass the test.
std::vector<Rect> Each(const std::function<bool(const Widget&)>& belongs) {
  std::vector<Rect> boxes;
  for (const auto& [drawable, place] : DrawOrder::Drawables()) {
    const auto* widget = dynamic_cast<Widget*>(drawable);
    if (widget && (dynamic_cast<Sprite*>(drawable) || dynamic_cast<Label*>(drawable)) && belongs(*widget))
      boxes.push_back(PixelBox(*widget, place));
  }
  return boxes;
}

// What they cover together.
Rect Covered(const std::function<bool(const Widget&)>& belongs) {
  const auto boxes = Each(belongs);
  if (boxes.empty()) return {};
  return std::accumulate(boxes.begin(), boxes.end(), boxes[0],
                         [](Rect all, Rect one) { return all.Union(one); });
}

std::string Describe(const Rect& box) {
  return fmt::format("[{:.0f},{:.0f} - {:.0f},{:.0f}]", box.min.x, box.min.y, box.max.x, box.max.y);
}

// Rounding may make two neighbours share a pixel.
void ExpectApart(const Rect& one, const Rect& other, std::string_view what) {
  const Rect common = one.Intersection(other);
  EXPECT_TRUE(common.Size().x <= 1 || common.Size().y <= 1)
      << what << ": " << Describe(one) << " and " << Describe(other) << " share " << Describe(common);
}

class NothingOverlaps : public TutorialScenario, public testing::WithParamInterface<Vec2> {
 protected:
  void SetUp() override { options.size = {static_cast<int>(GetParam().x), static_cast<int>(GetParam().y)}; }
  static float PixelsPerUnit() { return Screen::PixelSize().y / Screen::Size().y; }
  void Look(const std::string& name) { Shot(fmt::format("{}_{}", name, GetParam().y)); }

  static Rect Cloud() {
    return Covered([](const Widget& widget) {
      const auto* sprite = dynamic_cast<const Sprite*>(&widget);
      return sprite && sprite->PictureName() == "play_cloud";
    });
  }

  static void ExpectTilesOffTheCloud() {
    const auto tiles =
        Each([](const Widget& widget) { return widget.GetNode().GetInParents<QFStartingPoint>(); });
    const Rect cloud = Cloud();
    ASSERT_FALSE(tiles.empty() || cloud.Empty());
    for (const Rect& tile : tiles) ExpectApart(tile, cloud, "a tile and the cloud");
  }
};

TEST_P(NothingOverlaps, TheResultCardLeavesTheTopBarInSight) {
  StartOnStage(30);
  ClearStage();
  WaitForResult();
  Wait(1);
  const Rect card =
      Covered([](const Widget& widget) { return widget.GetNode().GetInParents<QFPopupPassport>(); });
  const Rect bar{{0, 0}, {Screen::PixelSize().x, kit::kTopBarHeight * PixelsPerUnit()}};
  ExpectApart(card, bar, "the result card and the top bar");
  Look("overlap_result_card");
}

TEST_P(NothingOverlaps, TheFingerOnTheDailyButtonKeepsOffTheBanner) {
  StartWithUnseen(7, {"training_lobby"});
  WaitUntil([] { return PointedAt().has_value(); }, "the finger");
  Wait(1);
  const Rect finger = Covered([](const Widget& widget) {
    const auto* sprite = dynamic_cast<const Sprite*>(&widget);
    return sprite && sprite->PictureName() == "finger" && widget.GetNode().GetInParents<TutorialGuide>();
  });
  const Rect banner = Covered([](const Widget& widget) { return widget.GetNode().GetInParents<HouseTip>(); });
  ASSERT_FALSE(finger.Empty() || banner.Empty());
  ExpectApart(finger, banner, "the finger and the banner");
  Look("overlap_daily_finger");
}

// The stages with the most letters in their languages: their boards are the tallest and the widest. A shuffle
// may lay a board taller still.
TEST_P(NothingOverlaps, TheTallestBoardsKeepOffTheCharactersCloud) {
  for (const auto& [stage, language] :
       {std::pair(290, E_PuzzleLanguage::English), {270, E_PuzzleLanguage::French}}) {
    SCOPED_TRACE(stage);
    options.dataDir = NewTempFolder();
    StartInLobby(stage, {}, language);
    TapPlay();
    Wait(2);
    ExpectTilesOffTheCloud();
    Look(fmt::format("overlap_board_{}", stage));
    for (int shuffle = 1; shuffle <= 3; ++shuffle) {
      SCOPED_TRACE(fmt::format("shuffle {}", shuffle));
      SetBalance(E_ItemType::Shuffle, 1);
      Tap("OnClick_Shuffle");
      Wait(2);
      ExpectTilesOffTheCloud();
    }
    Kill();
  }
}

// A board that keeps clear of the cloud anyway is not made smaller for it: the first stage's tiles fill the
// whole room, whose top stands higher than the cloud's lower edge.
TEST_P(NothingOverlaps, ASmallBoardKeepsTheWholeRoom) {
  StartInLobby(1, {}, E_PuzzleLanguage::English);
  TapPlay();
  Wait(2);
  ExpectTilesOffTheCloud();
  const QFStartingPoint& board = *QFGameScene::Instance().StartingPoint;
  const Vec2 room = QFGameScene::Instance().ContentSize();
  const BoardSize& size = Logic().boardSize;
  EXPECT_FLOAT_EQ(size.DrawScale, BoardSize::Fitted(room, size.MaxWidth, size.MaxHeight).DrawScale);
  EXPECT_LT(Screen::WorldToPixel(board.UpPosition->WorldPosition()).y, Cloud().max.y);
  Look("overlap_small_board");
}

INSTANTIATE_TEST_SUITE_P(Shapes, NothingOverlaps,
                         testing::Values(Vec2(720, 960), Vec2(720, 1280), Vec2(720, 1620)),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.x, test.param.y); });

}  // namespace
}  // namespace palvoro
