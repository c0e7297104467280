/*
 * Lays out the popup: a title card with rays and confetti, and a pulsing emblem that holds four
 * icons in one place, of which SetBtnAction later leaves one active.
 */
#include "kit/kit.h"
#include "play/result/bp_lv_up_reward.h"

namespace palvoro {

void BuildLevelUpPopup(Node& root) {
  auto& popup = root.Add<QFBPLvUpReward>();
  kit::PopupCard card(popup, {650, 700}, kit::PopupCard::Look::Bare);
  kit::Rays(card, {0, 50}, 540);
  kit::Confetti(card, {0, 120});
  popup.descLb = card.Title("result_level_up", kit::kBlue);

  Node& emblem = card.body.AddChild("Emblem", {0, 50});
  kit::Pulse(emblem);
  kit::Image(emblem, "circle", {0, -10}, {260, 260}, kit::kSun.lip);
  kit::Image(emblem, "circle", {}, {260, 260}, kit::kSun.top);
  kit::Image(emblem, "circle", {}, {220, 220}, kit::kCard);
  popup.lvIcon = kit::Image(emblem, "circle", {}, {220, 220}, kit::kBlue.body).GetNode();
  // Sits under the level icon, so the number disappears with it when a mission's icon is shown.
  popup.bpLvLabel = kit::Text(*popup.lvIcon, {}, {180, 160}, kit::kTitle.Sized(116).On(kit::kBlue));
  // Mission icons start hidden; the level's is visible by default.
  const auto missionIcon = [&](const char* picture) -> Node& {
    return kit::Hidden(kit::Image(emblem, picture, {}, {150, 150}));
  };
  popup.timeIcon = missionIcon("icon_stopwatch");
  popup.missIcon = missionIcon("icon_heart");
  popup.tryIcon = missionIcon("icon_target");

  card.Button(kit::kGo, {0, -280}, ACTION(popup, OnClickButton), "common_collect");
}

}  // namespace palvoro
