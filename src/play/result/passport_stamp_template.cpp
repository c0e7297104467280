/*
 * Builds a stage stamp and the clip that brings its mark down. One function makes both kinds; the
 * theme kind adds a panel with a picture to the reward. The clip's event and SetCallback meet in
 * the animation event component on the same root.
 */
#include "core/effects/animation_event.h"
#include "kit/kit.h"
#include "play/result/passport_stamp.h"

namespace palvoro {
namespace {

void BuildStamp(Node& root, bool withTheme) {
  constexpr Vec2 kSize{54, 54};
  constexpr Vec2 kIconSize{40, 40};
  constexpr float kImpact = 0.28f;
  auto& stamp = root.Add<QFPassportStamp_Small>();
  kit::Image(root, "circle", {}, kSize, kit::kWell);

  Node& reward = root.AddChild("Reward");
  stamp.rewardObj = reward;
  if (withTheme) {
    stamp.themePanel = kit::Hidden(kit::Plate(reward, {}, {50, 50}, kit::kSun.body, 8)).GetNode();
    stamp.themeTexture = kit::Image(*stamp.themePanel, "", {}, {42, 42});
    stamp.themeTexture->fit = Sprite::Fit::Cover;
  }
  Node& icon = reward.AddChild("Icon");
  stamp.rewardIcon = icon;
  // Has no picture until ShowReward picks one for the stage.
  stamp.RewardSprite = kit::Image(icon, "", {}, kIconSize);
  stamp.RewardSprite_Shadow = kit::Image(icon, "", {}, kIconSize);
  stamp.RewardLabel = kit::FreeText(icon, {0, -40}, kit::kSmall.Sized(22).In(kit::kSoftInk));

  Node& mark = root.AddChild("Mark");
  stamp.frontImgObj = mark;
  kit::Image(mark, "circle", {}, kSize, kit::kSun.top);
  stamp.stampSprite = kit::Image(mark, "icon_check", {}, {50, 50});
  Node& dust = kit::Hidden(kit::StarBurst(root, {}, 80));
  stamp.goldEffectobj = kit::Hidden(kit::Glint(root, {})).GetNode();

  stamp.animationEvent = root.Add<QFAnimationEvent>();
  // The mark drops from 3.6 times its size to 0.85 at 0.28 seconds and springs back to 1 by 0.42.
  // The reward is gone by the impact, where the dust appears and the callback fires, so what it
  // starts overlaps the last 0.14 seconds of the clip.
  stamp.mainAnim = root.Add<Animator>().Add(
      Clip(QFPassportStamp_Small::kStampState, 0.42f)
          .Active(mark, {{0, true}})
          .Alpha(mark, {{0, 0}, {0.12f, 1}})
          .Rotation(mark, {{0, -35}, {kImpact, 0}})
          .Scale(mark, {{0, 3.6f}, {kImpact, 0.85f, Ease::InCubic}, {0.42f, 1, Ease::OutBack}})
          .Alpha(reward, {{0.2f, 1}, {kImpact, 0}})
          .Active(dust, {{0, false}, {kImpact, true}})
          .Event(kImpact, "OnCallback"));
}

}  // namespace

void BuildPassportStamp(Node& root) { BuildStamp(root, false); }
void BuildPassportThemeStamp(Node& root) { BuildStamp(root, true); }

}  // namespace palvoro
