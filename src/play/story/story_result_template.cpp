/*
 * Builds the story result's card, with its photo, texts, controls and countdown, and the clip that
 * brings them in. The controls come from the builder the album uses, with this screen's own action
 * for the next stage.
 */
#include "kit/kit.h"
#include "play/story/story_result.h"

namespace palvoro {
namespace {

// Over the play screen as it leaves, and under the top bar.
constexpr int kStoryResultQueue = 3450;

}  // namespace

void BuildStoryResult(Node& root) {
  auto& result = root.Add<QFStoryResult>();
  root.Add<Panel>().renderQueue = kStoryResultQueue;
  Node& dim = kit::Dim(root, 0.45f);

  const Rect area = {kit::ContentArea().min, Screen::Size() / 2};
  Node& card = kit::Card(kit::Fitted(root, "Fit", 1020, area), {0, -10}, {660, 900});
  result.photoTexture = BuildFramedPhoto(card, {0, 192}, {460, 345});
  // The parent is the white frame, so the tilt and the later pop move border and picture together.
  Node& photo = *result.photoTexture->GetNode().Parent();
  photo.rotation = -2;
  result.titleLabel = kit::Ribbon(card, {0, 442}, 560).label;
  result.descLabel = kit::Text(kit::Plate(card, {0, -106}, {580, 176}), {}, {540, 160}, kit::kBody);

  result.controls = BuildStoryControls(card, {-132, -244}, {0, -350}, ACTION(result, OnClickNextStory));
  Node& countdown = kit::Plate(card, {132, -244}, {250, 56});
  kit::Image(countdown, "icon_hourglass", {-86, 0}, {40, 40});
  result.remainTimeToRefresh = kit::Text(countdown, {-52, 0}, {164, 44}, kit::kBody.Left());
  // The album button joins the controls' own table, so Refresh lays it out with the others; index
  // 0 puts it first.
  kit::RoundButton(*result.controls->btnTable, kit::kBlue, {}, "icon_album", ACTION(result, OnClickExit), {},
                   104)
      .node.SetSiblingIndex(0);

  Node& confetti = kit::Hidden(kit::Confetti(root, {0, 200}));
  Clip appear("story_result_appear", 0.7f);
  kit::FadeIn(appear, dim);
  kit::PopIn(appear, card, 0.1f);
  // The confetti is built hidden and switched on as the photo begins to pop.
  kit::PopIn(appear, photo, 0.3f).Active(confetti, {{0, false}, {0.3f, true}});
  root.Add<Animator>().AddDefault(appear);
}

}  // namespace palvoro
