/*
 * Builds the node tree of the result popup and the clips that its sequence plays. The component is
 * added first, and each helper then fills in the handles of the part it builds. Clips are named by
 * the constants of QFPopupPassport, since the sequence starts them by those names. The level's and
 * the buttons' clips go to the card's animator, which becomes mainAnimation, while the point table
 * has an animator of its own. Awards and buttons start hidden and are switched on by the sequence
 * or by a clip, and the end of the opening animation starts that sequence.
 */
#include "core/effects/animation_event.h"
#include "engine/runtime.h"
#include "kit/kit.h"
#include "play/result/popup_passport.h"

namespace palvoro {
namespace {

void BuildStars(QFPopupPassport& popup, Node& area) {
  for (int i = 0; i < QFPopupPassport::kStars; ++i) {
    // Runs over -1, 0 and 1, so the outer stars stand 142 to either side, 20 lower, smaller and
    // tilted in opposite directions.
    const int side = i - 1;
    const Vec2 size = side == 0 ? Vec2(156, 156) : Vec2(122, 122);
    Node& place = area.AddChild("Star", {side * 142.0f, side == 0 ? 0.0f : -20.0f});
    place.rotation = side * -10.0f;
    kit::Image(place, "star_off", {}, size);
    Node& star = kit::Hidden(kit::Image(place, "star_on", {}, size));
    popup.clearStars[i] = star;

    // A star that is new springs in after the one to its left.
    const float start = 0.14f * i;
    // The effect is a node beside the star, not its parent, so that switching it on can start its
    // animator, which then scales the star. StarAnim switches on both.
    Node& effect = kit::Hidden(place.AddChild("Effect"));
    Node& burst = kit::Hidden(kit::StarBurst(effect, {}));
    // The stars are switched on in the same frame, so the scale of 0 at the start is what hides a
    // later one until its turn. The third star starts at 0.28 s, peaks at 0.46 and settles at
    // 0.63.
    effect.Add<Animator>().AddDefault(
        Clip("star_appear", start + 0.35f)
            .Scale(star,
                   {{start, 0}, {start + 0.18f, 1.45f, Ease::OutQuad}, {start + 0.35f, 1, Ease::OutBack}})
            .Active(burst, {{0, false}, {start + 0.1f, true}}));
    popup.starEffects[i] = effect;
  }
}

void BuildPointTable(QFPopupPassport& popup, Node& area) {
  // Captions start at this distance left of the centre and values end at the same distance right
  // of it, which leaves 29 on both sides of the 570 wide plate.
  constexpr float kEdge = 256;
  kit::Plate(area, {}, {570, 226});
  Clip fill(QFPopupPassport::kFillTableState, 0.7f);
  float start = 0.1f;
  // The lambda advances the shared start time, so the order of the calls is the order of
  // appearance: 0.18, 0.26 and 0.34 s. The total follows at 0.45.
  const auto row = [&](float y, const char* captionId) -> Label& {
    kit::Text(area, {-kEdge, y}, {360, 42}, kit::kBody.Sized(28).Left(), captionId);
    Label& value = kit::FreeText(area, {kEdge, y}, kit::kHeading.Sized(30).Right());
    kit::PopIn(fill, value, start += 0.08f);
    return value;
  };
  popup.comboPointLabel = row(78, "play_combo");
  popup.bonusPointLabel = row(35, "common_bonus_words");
  popup.clearPointLabel = row(-8, "result_clear");
  area.AddChild("Rule", {0, -39}).Add<ColorBox>(Vec2(2 * kEdge, 3), kit::kTrack);

  // Crown, score and sparks share this node, so that the bump for a new record scales them
  // together.
  Node& record = area.AddChild("Record", {-kEdge + 20, -75});
  kit::Image(record, "icon_crown", {0, 2}, {40, 40});
  popup.highPointLabel = kit::FreeText(record, {30, 0}, kit::kHeading.Sized(28).In(kit::kSun.lip).Left());
  Node& sparks = kit::Hidden(kit::StarBurst(record, {40, 0}, 90));
  kit::Text(area, {115, -75}, {190, 42}, kit::kBody.Sized(28).Right(), "result_total");
  popup.totalPointLabel = kit::FreeText(area, {kEdge, -75}, kit::kHeading.Sized(40).In(kit::kGo.lip).Right());
  kit::PopIn(fill, *popup.totalPointLabel, 0.45f).Event(0.45f, "OnPlaySound", "score_01");

  Clip highRecord(QFPopupPassport::kHighRecordState, kit::kMoveSeconds);
  kit::Bump(highRecord, record, 0, 1.4f).Active(sparks, {{0, true}});
  area.Add<QFAnimationEvent>();
  popup.bpTableAnim = area.Add<Animator>().Add(fill).Add(highRecord, 1);
}

Clip BuildLevelBar(QFPopupPassport& popup, Node& area) {
  const auto bar = kit::Bar(area, {20, 0}, {530, 42});
  popup.bpProgressbar = bar.bar;
  popup.totalBPLabel = bar.label;
  // The bar's left end is at -245, so the badge centred at -248 covers it.
  Node& badge = kit::Image(area, "round_blue", {-248, -3}, {82, 82});
  popup.bpLvLabel = kit::Text(badge, {0, 4}, {62, 50}, kit::kHeading.Sized(32).On(kit::kBlue));
  Node& sparks = kit::Hidden(kit::StarBurst(badge, {}));

  Clip levelUp(QFPopupPassport::kLevelUpState, kit::kMoveSeconds);
  // The clip is returned and not added to an animator here, because ProgressBarAnim plays it on
  // mainAnimation.
  return kit::Bump(levelUp, badge, 0, 1.5f).Active(sparks, {{0, true}});
}

void BuildStarBar(QFPopupPassport& popup, Node& area) {
  // Centred 248 from the middle, a thumbnail of this width ends 25 short of the bar, whose ends
  // are at 190.
  constexpr Vec2 kThumbnail{66, 86};
  popup.skinStarBar = kit::Bar(area, {0, -20}, {380, 28}, kit::kSun).bar;
  Node& previous = area.AddChild("Previous", {-248, 10});
  popup.prevSkinSprite = kit::Image(previous, "", {}, kThumbnail);
  popup.prevSkinPriceLb = kit::Text(previous, {0, -54}, {110, 30}, kit::kSmall.Sized(22).In(kit::kSoftInk));
  Node& next = area.AddChild("Next", {248, 10});
  popup.nextSkinSprite = kit::Image(next, "", {}, kThumbnail);
  popup.nextSkinPriceLb = kit::Amount(next, {0, -54}, "item_star", kit::kSmall.Sized(22)).label;

  // Starts at the middle of the bar and on its height; curStarBarPointer lets the popup move it.
  Node& pointer = area.AddChild("Pointer", {0, -20});
  kit::Image(pointer, "star_on", {0, 2}, {48, 48});
  popup.curStarBarLabel = kit::FreeText(pointer, {0, 40}, kit::kHeading.Sized(26));
  popup.curStarBarPointer = pointer;
}

Clip BuildResultButtons(QFPopupPassport& popup, Node& area) {
  const auto ad = kit::PushButton(area, kit::kSun, {-175, 0}, {220, 104},
                                  ACTION(popup, OnClickRewardNextStage), {}, "icon_video");
  ad.label->SetText("+" + std::to_string(QFPopupPassport::kAdGold));
  kit::Image(ad.face, "item_gold", {96, 42}, {46, 46});
  const auto next = kit::PushButton(area, kit::kGo, {118, 0}, {334, 104}, ACTION(popup, OnClickNextStage));
  popup.nextStageLb = next.label;
  // Keeps both buttons out of reach until OnFinished_GuaranteeStamp plays the clip below, which
  // switches the area on at its first moment.
  area.SetActive(false);

  // The extra 0.06 s makes room for the advertisement's button, which pops in that much after the
  // other.
  Clip show(QFPopupPassport::kShowButtonsState, kit::kMoveSeconds + 0.06f);
  return kit::PopIn(kit::PopIn(show, next.node), ad.node, 0.06f).Active(area, {{0, true}});
}

}  // namespace

void BuildPassportPopup(Node& root) {
  auto& popup = root.Add<QFPopupPassport>();
  kit::PopupCard card(popup, {640, 920}, kit::PopupCard::Look::Cream, kit::PopupCard::Room::BelowTopBar);
  // Placed at the full length of the opening clip, so the sequence starts only once the card has
  // finished opening.
  popup.loadAnim.Event(popup.loadAnim.length, ACTION(popup, OnFinished_PopupOpen));
  Node& body = card;
  // Twice the screen's size, so that a tap beside the card skips a wait too, although the area is
  // centred on the card and not on the screen.
  popup.bgBoxCol = kit::TapArea(body, {}, Screen::Size() * 2, ACTION(popup, OnClickAnyWhere)).collider;

  popup.titleLb = card.Title();
  popup.totalStarCountLb = kit::Amount(body, {-258, 372}, "item_star", kit::kHeading.Sized(26)).label;
  kit::RoundButton(body, kit::kCream, {258, 362}, "icon_book", ACTION(popup, OnClickDictionaryBtn), {}, 80);
  BuildStars(popup, body.AddChild("Stars", {0, 320}));
  BuildPointTable(popup, body.AddChild("Points", {0, 118}));
  card.animator.Add(BuildLevelBar(popup, body.AddChild("Level", {0, -42})));
  BuildStarBar(popup, body.AddChild("StarBar", {0, -138}));
  popup.smallStampGrid = body.AddChild("Stamps", {0, -246}).Add<GridLayout>(Vec2(58, 58), 0, Pivot::Centre);
  card.animator.Add(BuildResultButtons(popup, body.AddChild("Buttons", {0, -368})));
  popup.mainAnimation = card.animator;
  kit::Confetti(body, {0, 380});
}

}  // namespace palvoro
