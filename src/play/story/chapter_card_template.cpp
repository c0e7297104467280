#include "kit/kit.h"
#include "play/story/chapter_slot_pref.h"

namespace palvoro {

KXChapterSlotPref& BuildChapterCard(Node& root) {
  auto& chapter = root.Add<KXChapterSlotPref>();
  Node& card = kit::Card(root, {}, {480, 600});
  chapter.chaterTexture = kit::Image(card, "", {0, 54}, {424, 400});
  chapter.chaterTexture->fit = Sprite::Fit::Cover;
  chapter.chapterLb = kit::Ribbon(card, {0, 296}, 320).label;
  chapter.chapterDescLb = kit::Text(card, {0, -196}, {430, 64}, kit::kHeading);
  chapter.subCaptionLb = kit::Text(card, {0, -246}, {430, 44}, kit::kBody.In(kit::kSoftInk));
  return chapter;
}

}  // namespace palvoro
