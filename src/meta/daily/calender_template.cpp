/*
 * Builds the calendar screen and the clips that light its stars. BuildCalender adds KXCalender and
 * its Animator first, because the helpers fill the component's handles and add star clips to that
 * animator. Positions and sizes come from one CalenderPlan, so buttons and stars follow the same
 * arrangement. The days are not built here: startPoint only marks where KXCalender loads the month
 * panel.
 */
#include "kit/kit.h"
#include "meta/daily/calender.h"
#include "meta/daily/calender_plan.h"

namespace palvoro {
namespace {

// A leaf of a tear-off calendar, at the left of a button. Gives the label of its number.
Label& BuildDayLeaf(Node& face, const kit::Tone& band, float scale) {
  Node& leaf = kit::Plate(face, {-176, 8}, {76, 80}, kWhite, 16);
  leaf.SetScale(scale);
  kit::Plate(leaf, {0, 30}, {76, 20}, band.body, 8);
  return kit::FreeText(leaf, {0, -9}, kit::kHeading.Sized(40));
}

void BuildDayButtons(KXCalender& screen, Node& page, const CalenderPlan& plan) {
  // The ornaments are drawn for a button 124 high. On a low screen the factor is 96 / 124, about
  // 0.77, which makes the 76 by 80 leaf roughly 59 by 62.
  const float ornament = plan.buttonSize.y / 124;
  const auto button = [&](const kit::Tone& tone, const std::string& captionId, Vec2 box, float x) {
    // Both buttons share place, size and handler; UpdateUI shows one at a time, and
    // OnClickDailyBtn tells them apart by needWatchAd.
    const auto parts = kit::PushButton(page, tone, plan.buttonAt, plan.buttonSize,
                                       ACTION(screen, OnClickDailyBtn), captionId);
    parts.label->size = box;
    parts.label->GetNode().position.x = x;
    return parts;
  };

  // The caption box reaches from 10 - 140 = -130 to 150, which clears the leaf's right edge at
  // -176 + 38 = -138.
  const auto play = button(kit::kGo, "common_play", {280, 80}, 10);
  screen.isDailyBtnPlay = play.node;
  screen.dayIconBtnLb = BuildDayLeaf(play.face, kit::kCoral, ornament);
  screen.day_playLb = BuildDayLeaf(play.face, kit::kBlue, ornament);
  // The label's parent is the leaf, so hiding it removes number and paper together and uncovers
  // the coral leaf in the same place.
  screen.day_playObj = kit::Hidden(*screen.day_playLb->GetNode().Parent());

  const auto unlock = button(kit::kSun, "calendar_unlock", {250, 80}, 0);
  screen.isDailyBtnCoin = kit::Hidden(unlock.node);
  screen.day_nonplayLb = BuildDayLeaf(unlock.face, kit::kGrey, ornament);
  screen.day_nonPlayObj = screen.day_nonplayLb->GetNode().Parent();
  kit::Image(unlock.face, "icon_video", {176, 8}, Vec2(72, 72) * ornament);
}

// Three stars by the button, each lit on a layer of its own.
void BuildDayStars(KXCalender& screen, Node& page, const CalenderPlan& plan) {
  const Vec2 size(plan.starSize, plan.starSize);
  for (const auto difficulty : kDailyDifficulties) {
    const int place = static_cast<int>(difficulty);
    // The middle star sits on starsAt. With a size of 72 the places 0, 1 and 2 give offsets of
    // -76, 0 and 76.
    Node& socket = kit::Image(page, "star_off", plan.starsAt + Vec2((place - 1) * (size.x + 4), 0), size);
    Node& star = socket.AddChild("Star");
    Node& lit = kit::Hidden(kit::Image(star, "star_on", {}, size));
    kit::Glint(lit, {}, 110);
    screen.today_clearObj[difficulty] = star;

    Clip appear(KXCalender::StarState(difficulty, true), 0.3f);
    appear.Active(star, {{0, true}})
        .Active(lit, {{0, true}})
        .Scale(lit, {{0, 1.8f}, {0.3f, 1, Ease::OutBounce}});
    // UpdateUI restarts a state for each star in one go; with a layer per star, none of them cuts
    // another short.
    screen.animator->Add(appear, place);
    screen.animator->Add(Clip(KXCalender::StarState(difficulty, false), 0).Active(lit, {{0, false}}), place);
  }
}

}  // namespace

void BuildCalender(Node& root) {
  root.Add<Panel>();
  auto& screen = root.Add<KXCalender>();
  screen.animator = root.Add<Animator>();
  kit::Dim(root, 0.25f);

  const kit::Tag stars =
      kit::Counter(kit::Anchored(root, "Stars", Pivot::Top, {-50, -60}), {}, 170, "item_star");
  screen.starObject = stars.picture.GetNode();
  screen.dailyStarLb = stars.label;

  const auto plan = CalenderPlan::ForScreen();
  Node& page = kit::Fitted(root, "Page", plan.pageHeight);
  screen.startPoint = page.AddChild("Month", {0, plan.cardY});
  Node& controls = page.AddChild("Controls");
  BuildDayButtons(screen, controls, plan);
  BuildDayStars(screen, controls, plan);
  screen.effectPaper = kit::Hidden(kit::Confetti(page, {0, -100})).GetNode();

  Clip appear("calender_appear", 2 * kit::kMoveSeconds);
  kit::PopIn(appear, *screen.startPoint);
  kit::FadeIn(appear, controls, 0.1f);
  // The page has an animator of its own, so its entrance stays apart from the star layers of
  // screen.animator.
  page.Add<Animator>().AddDefault(appear);
}

}  // namespace palvoro
