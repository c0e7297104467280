// The stage's result card keeps the top bar in sight on every shape of screen that the game supports.
#include "engine/draw/draw_order.h"
#include "engine/runtime.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "kit/palette.h"
#include "play/result/popup_passport.h"
#include "support/stage_scenario.h"

namespace palvoro {
namespace {

class ResultCardRoom : public StageScenario, public testing::WithParamInterface<Vec2> {
 protected:
  // The highest pixel row that the card's pictures and words reach.
  static float CardTop() {
    float top = Screen::PixelSize().y;
    for (const auto& [drawable, place] : DrawOrder::Drawables()) {
      const auto* widget = dynamic_cast<Widget*>(drawable);
      if (!widget || !(dynamic_cast<Sprite*>(drawable) || dynamic_cast<Label*>(drawable)) ||
          !widget->GetNode().GetInParents<QFPopupPassport>())
        continue;
      const Rect world = place.transform(widget->Bounds());
      top = std::min(top, Screen::WorldToPixel({world.min.x, world.max.y}).y);
    }
    return top;
  }
};

TEST_P(ResultCardRoom, LeavesTheTopBarInSight) {
  options.size = {static_cast<int>(GetParam().x), static_cast<int>(GetParam().y)};
  StartOnStage(30);
  ClearStage();
  WaitForResult();
  Wait(1);
  const float barBottom = kit::kTopBarHeight * Screen::PixelSize().y / Screen::Size().y;
  EXPECT_GE(CardTop(), barBottom - 1) << GetParam().x << "x" << GetParam().y;
  Shot(fmt::format("result_card_{}", GetParam().y));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ResultCardRoom,
                         testing::Values(Vec2(720, 960), Vec2(720, 1280), Vec2(720, 1620)));

}  // namespace
}  // namespace palvoro
