/*
 * Builds the chapter card either alone or as a screen that runs by itself. Both ways go through
 * AddChapterCard, which fills the component's handles, while the component itself sits on the
 * root. The screen plays one default clip, whose last event calls StartMainGame.
 */
#include "core/events/game_event_handler.h"
#include "kit/kit.h"
#include "play/story/chapter_slot_pref.h"

namespace palvoro {
namespace {

Node& AddChapterCard(KXChapterSlotPref& chapter, Node& parent) {
  Node& card = kit::Card(parent, {}, {480, 516});
  chapter.chaterTexture = kit::Image(card, "", {0, 46}, {424, 318});
  chapter.chaterTexture->fit = Sprite::Fit::Cover;
  chapter.chapterLb = kit::Ribbon(card, {0, 254}, 320).label;
  chapter.chapterDescLb = kit::Text(card, {0, -154}, {430, 64}, kit::kHeading);
  chapter.subCaptionLb = kit::Text(card, {0, -204}, {430, 44}, kit::kBody.In(kit::kSoftInk));
  return card;
}

}  // namespace

KXChapterSlotPref& BuildChapterCard(Node& root) {
  auto& chapter = root.Add<KXChapterSlotPref>();
  AddChapterCard(chapter, root);
  return chapter;
}

void BuildChapterScreen(Node& root) {
  constexpr int kQueue = 3500;  // over the screens, under the popups
  constexpr float kLeaves = 2.6f;
  constexpr float kEnd = kLeaves + kit::kMoveSeconds;
  auto& chapter = root.Add<KXChapterSlotPref>();
  GameEventHandler::SetPanel(kQueue, root.Add<Panel>());
  kit::Blocker(root);
  Node& dim = kit::Dim(root);
  Node& stage = root.AddChild("Stage", {0, 20});
  kit::Rays(stage, {}, 860);
  Node& card = AddChapterCard(chapter, stage);
  kit::Sparkles(stage, {}, {600, 720});

  // The stage springs to 1.2 by 0.55 s, creeps on to 1.26 until 2.6 s and then shrinks away as the
  // dimming fades. The scale takes rays, card and sparkles together, but the tilt turns the card
  // alone.
  root.Add<Animator>().AddDefault(
      Clip("chapter_appear", kEnd)
          .Alpha(dim, {{0, 0}, {0.2f, 1}, {kLeaves, 1}, {kEnd, 0}})
          .Scale(stage, {{0.15f, 0}, {0.55f, 1.2f, Ease::OutBack}, {kLeaves, 1.26f}, {kEnd, 0, Ease::InBack}})
          .Rotation(card, {{0.15f, 14}, {0.6f, -2, Ease::OutBack}})
          .Event(kEnd, ACTION(chapter, StartMainGame)));
}

}  // namespace palvoro
