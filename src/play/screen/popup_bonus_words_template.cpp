/*
 * Builds the bonus word panel under the given parent and stores in its component the handles that
 * its methods write to. The panel is returned hidden, and from then on the two clips added to the
 * screen's animator switch its root on and off.
 */
#include "core/effects/anim_states.h"
#include "kit/kit.h"
#include "play/screen/popup_bonus_words.h"
#include "puzzle/answers/bonus_word_slot.h"

namespace palvoro {
namespace {

constexpr int kPanelQueue = 3800;
constexpr Vec2 kCardSize{620, 680};
constexpr Vec2 kListSize{548, 380};

void AddWordList(QFPopupBonusWords& panel, Node& card) {
  Node& well = kit::Plate(card, {0, 70}, kListSize);
  // Shares the well with the list, and ShowWords turns it on when there are no words.
  panel.emptyNote =
      kit::Text(well, {}, kListSize - Vec2(80, 80), kit::kBody.In(kit::kSoftInk), "play_bonus_empty")
          .GetNode();
  const auto list = kit::ScrollList(well, {}, kListSize - Vec2(0, 12));
  list.view.padding = 10;
  panel.scrollView = list.view;
  // Two columns, with each cell larger than a slot by 10 across and 8 down, which makes the gaps.
  panel.table = list.content.Add<GridLayout>(QFBonusWordSlotpref::kSize + Vec2(10, 8), 2, Pivot::Top);
}

void AddProgress(QFPopupBonusWords& panel, Node& card) {
  const auto bar = kit::Bar(card, {0, -180}, {460, 40});
  panel.bonusProgressBar = bar.bar;
  panel.progressLb = bar.label;
  kit::Image(card, "item_star", {-236, -178}, {72, 72});
  kit::Image(card, "item_gold", {236, -178}, {72, 72});
  kit::Text(card, {0, -260}, {540, 76}, kit::kBody.Sized(28), "tip_bonus");
}

}  // namespace

QFPopupBonusWords& BuildBonusWordsPanel(Node& parent, Animator& screenAnimator, int layer) {
  Node& root = parent.AddChild("BonusWords");
  auto& panel = root.Add<QFPopupBonusWords>();
  GameEventHandler::SetPanel(kPanelQueue, root.Add<Panel>());

  Node& dim = kit::Dim(root);
  Node& card = kit::Card(root, {0, 50}, kCardSize);
  kit::Ribbon(card, {0, kCardSize.y / 2 - 8}, 440, "common_bonus_words", kit::kBlue);
  // Half the card's size is its top right corner, (310, 340), so the button sits at (280, 318).
  kit::RoundButton(card, kit::kCream, kCardSize / 2 - Vec2(30, 22), "glyph_close",
                   ACTION(panel, OnClick_CloseBtn), {}, 80);
  AddWordList(panel, card);
  AddProgress(panel, card);

  Clip appear(AnimState(E_Anim::Popup_bonusword_appear), kit::kMoveSeconds);
  kit::PopIn(kit::FadeIn(appear, dim), card).Active(root, {{0, true}}).Event(0, "OnCallback");
  Clip disappear(AnimState(E_Anim::Popup_bonusword_disappear), kit::kMoveSeconds);
  // The root stays active until the move is over; switched off sooner, it would cut the fade
  // short.
  kit::PopOut(kit::FadeOut(disappear, dim), card).Active(root, {{0, true}, {kit::kMoveSeconds, false}});
  screenAnimator.Add(appear, layer).Add(disappear, layer);
  return kit::Hidden(panel);
}

}  // namespace palvoro
