/*
 * Builds the objects of the spelling scenes once and stores handles to them in the prologue
 * component, which later refills and moves them for each scene. BuildSpellingScenes lays out a
 * page of fixed height, fitted to the screen, and lets the helpers add the speech bubble with its
 * answer slots, the two speakers, the board and the guides. Words, letters and the places of tiles
 * and guides are left open here, as they depend on the scene being played.
 */
#include "kit/kit.h"
#include "lobby/prologue/play_tuto_scene.h"

namespace palvoro {
namespace {

// The page is laid out around the speakers' middle, from the instruction down to the lowest arrow.
constexpr float kPageTop = 760, kPageBottom = -440;
// Sets the number of both tiles and answer slots. ZUZUVU needs all six; a longer word in the
// script would run past the arrays in LayBoard.
constexpr int kLongestWord = 6;
constexpr float kSlotPitch = 40, kSlotSide = 37;
constexpr float kSweepSeconds = 1.8f;

void BuildSentence(KXPlayTutoScene& prologue, Node& page) {
  constexpr float kLeft = -330;
  auto& bubble = kit::Image(page, "bubble", {0, 470}, {708, 236});
  bubble.GetNode().SetScale(0.93f);  // leaves a margin at the screen's sides
  prologue.iconTooltip = kit::Image(bubble, "bubble_tail", {0, -132});

  // Without subtitles the text sits 28 lower, which uses the room that the subtitle would take at
  // the bottom of the bubble.
  Node& text = bubble.GetNode().AddChild("Sentence", {0, prologue.NeedsSubtitles() ? -28 : -56});
  const auto line = [&](float y) -> Label& {
    return kit::FreeText(text, {kLeft, y}, kit::kBody.Sized(32).Left());
  };
  prologue.msgLbTop = line(102);
  prologue.msgLbMiddle = line(58);
  prologue.msgLbBottom = line(14);
  prologue.msgLbSubLocal = kit::Text(text, {kLeft, -46}, {660, 68}, kit::kSmall.In(kit::kSoftInk).Left());

  // The fixed shift of the outer node lets the script give slot positions near the text lines. For
  // DEVOZ y 78 becomes 57, beside the middle line at 58; for VESK 122 becomes 101, beside the top
  // line at 102.
  Node& slots = text.AddChild("Gap", {-8, -21}).AddChild("Slots");
  prologue.answerSlotPrefListParent = slots.Add<GridLayout>(Vec2(kSlotPitch, kSlotPitch), 0, Pivot::Centre);
  for (int i = 0; i < kLongestWord; ++i) {
    Node& slot = slots.AddChild("Slot");
    BuildAnswerSlotPref(slot);
    slot.SetScale(kSlotSide / kAnswerSlotSize);
    prologue.answerSlotPrefArr.emplace_back(slot.Get<KXAnswerSlotPref>());
  }

  // Plate, letters and star burst share this node, so switching it on reveals them together.
  Node& word = text.AddChild("Word");
  prologue.answerSlotLBListParent = word;
  prologue.answerSlotSprite = kit::Plate(word, {}, {250, 48}, kWhite, 16);
  prologue.answerSlotLb = kit::FreeText(word, {}, kit::kHeading.Sized(38).In(kWhite));
  kit::StarBurst(word, {}, 120);
}

// The speaker's own node stays at y 0, where LayBoard reads the height for a column, while the
// figure stands 180 lower. The entrance animates the body and so leaves that height alone.
Node& BuildSpeaker(Node& page, const std::string& skin, float x) {
  constexpr float kFeet = -180;
  Node& speaker = kit::Hidden(page.AddChild("Speaker", {x, 0}));
  Node& body = speaker.AddChild("Body", {0, kFeet});
  kit::Image(body, "shadow", {}, {220, 54}, kit::kNight.WithAlpha(0.35f));
  kit::Figure(body, skin, {}, 1.05f);
  Clip appear("appear", kit::kMoveSeconds);
  speaker.Add<Animator>().AddDefault(kit::PopIn(appear, body));
  return speaker;
}

void BuildBoard(KXPlayTutoScene& prologue, Node& page) {
  Node& board = page.AddChild("Board");
  prologue.tutoGridHandler = board.Add<TutorialGridHandler>();
  // A tile hangs from its object.
  Node& tiles = board.AddChild("Tiles", {0, BlockSize / 2});
  for (int i = 0; i < kLongestWord; ++i) {
    Node& tile = tiles.AddChild("GameSlotPref");
    BuildGameSlotPref(tile);
    prologue.gameSlotPrefArr.emplace_back(tile.Get<GameSlotPref>());
  }
}

void BuildGuides(KXPlayTutoScene& prologue, Node& layer) {
  prologue.arrowObj = layer.AddChild("Arrow");
  kit::Bob(kit::Image(*prologue.arrowObj, "glyph_down", {0, 44}, {72, 72}, kit::kSun.top), {0, -20}, 0.5f);

  // The tween moves the pointer and the hand hangs beneath it, so the offset for the screen's
  // shape is kept during the sweep. Both ends are zero until SetPointTweenPosition fills them in.
  Node& pointer = layer.AddChild("Pointer");
  prologue.tweenPosPont_ani = pointer.Add<TweenPosition>(Vec2(), Vec2(), kSweepSeconds);
  prologue.tweenPosPont_ani->With(Ease::InOutCubic).Repeating(Tween::Style::Loop);
  prologue.tutoAnimObj = pointer.AddChild("Hand");
  kit::Image(*prologue.tutoAnimObj, "finger", {38, -94});
}

}  // namespace

void BuildSpellingScenes(KXPlayTutoScene& prologue, Node& parent) {
  // The page is 1200 high with its middle at y 160, so it is shifted down by 160 and then reaches
  // from 600 to -600 around the centre.
  kit::Backdrop(parent, "prologue_7").color = Color::Rgb(0x8C88B4);
  Node& page = kit::Fitted(parent, "Fit", kPageTop - kPageBottom, Rect::Around({}, Screen::Size()))
                   .AddChild("Page", {0, -(kPageTop + kPageBottom) / 2});

  prologue.Top_Label = kit::Text(page, {0, 690}, {680, 76}, kit::kTitle.Sized(42).OnScenery());
  prologue.msgLbSub = kit::Text(page, {0, 624}, {680, 48}, kit::kBody.OnScenery(), "prologue_fill_in");
  prologue.glossLb = kit::Text(page, {0, 286}, {660, 64}, kit::kBody.OnScenery());
  BuildSentence(prologue, page);
  prologue.charTexture = BuildSpeaker(page, "devoz_01", -150);
  prologue.charTextureTwo = BuildSpeaker(page, "zuzuvu_01", 170);
  BuildBoard(prologue, page);
  prologue.dictObj =
      kit::RoundButton(page, kit::kCream, {284, -370}, "icon_book", ACTION(prologue, OnClickDict)).node;
  BuildGuides(prologue, kit::Layer(page, "Guides"));
}

}  // namespace palvoro
