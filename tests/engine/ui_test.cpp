/*
 * Checks the interface from the finger to the picture: which button a touch reaches, how lists and
 * pages move, where layouts put things, and what is drawn or written. Most tests build a few
 * widgets on the bare engine, send touches in units from the screen's centre, and then read the
 * notes that buttons leave or the places of nodes. Lists and pages go on moving after the finger
 * is up, so those tests step on until they have come to rest before they compare.
 */
#include "engine/engine_fixture.h"
#include "engine/ui/inspect.h"
#include "engine/ui/layout.h"
#include "engine/ui/markup.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_input.h"

namespace palvoro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UiTest : public BareEngineTest {
 protected:
  // The node is named after its note, so a test can find the button by the same word that a tap on
  // it leaves. The collider is what takes the touch, and is as large as the widget.
  Button& AddButton(Node& parent, std::string note, Vec2 at = {}, Vec2 size = {100, 100}) {
    Node& node = parent.AddChild(note, at);
    node.Add<Widget>(size);
    node.Add<BoxCollider>(size);
    return node.Add<Button>(Note(note));
  }

  // Ten rows, each 100 high, in a window of 300.
  ScrollView& AddList() {
    auto& view = ScrollView::AddTo(NewNode(), {200, 300}, ScrollView::Movement::Vertical);
    // Row 0 is centred at 100 and reaches from 50 to 150, flush with the window's top; row 9 ends
    // at -850. The list can therefore move up by 1000 - 300 = 700.
    for (int row = 0; row < 10; ++row) AddButton(view, std::to_string(row), {0, 100 - 100 * row});
    return view;
  }
};

// All buttons lie on the same spot. Each tap goes to the front one, which is then switched off to
// bare the next, so the notes give the order of the criteria: layer, queue, panel depth, widget
// depth, and last the order of creation.
TEST_F(UiTest, TheTopmostColliderTakesTheTap) {
  auto& top = NewNode().Add<Panel>();
  top.sortingLayer = SortingLayer::TopUI;
  auto& queued = NewNode().Add<Panel>();
  queued.renderQueue = 4000;
  const std::vector<Button*> frontToBack = {
      &AddButton(top, "layer"),
      &AddButton(queued, "queue"),
      &AddButton(NewNode().Add<Panel>(1), "panel depth"),
      &AddButton(MainCamera(), "widget depth"),
  };
  frontToBack.back()->GetNode().Get<Widget>()->depth = 1;
  AddButton(MainCamera(), "earlier");
  AddButton(MainCamera(), "later");
  for (Button* button : frontToBack) {
    Tap({});
    button->SetActive(false);
  }
  Tap({});
  EXPECT_THAT(notes, ElementsAre("layer", "queue", "panel depth", "widget depth", "later"));
}

// A button that is disabled or behind a closed gate still covers the one behind it, so neither tap
// notes anything. At an alpha of 0 it no longer takes touches.
TEST_F(UiTest, DisabledAndGatedButtonsBlockWhileFadedOnesLetThrough) {
  AddButton(MainCamera(), "behind");
  Node& holder = NewNode();
  auto& front = AddButton(holder, "front");
  front.SetEnabled(false);
  Tap({});
  front.SetEnabled(true);
  holder.Add<InputGate>().closed = true;
  Tap({});
  EXPECT_THAT(ReachableButtons(), IsEmpty());
  holder.alpha = 0;
  // Pressed on the button behind but let go 200 units away, outside its 50 to each side, so it is
  // no tap.
  Drag({}, {200, 0});  // let go elsewhere
  EXPECT_THAT(notes, IsEmpty());
  Tap({});
  EXPECT_THAT(notes, ElementsAre("behind"));
}

// Both events arrive before one step. The release is kept for the next frame, as code that looks
// once a frame would otherwise never see the finger down.
TEST_F(UiTest, AQuickClickStillHasAFrameForEachHalf) {
  engine.Handle({Kind::TouchDown, {10, 10}});
  engine.Handle({Kind::TouchUp, {10, 10}});
  Step();
  EXPECT_TRUE(Touch().pressed && Touch().held);
  Step();
  EXPECT_TRUE(Touch().released && !Touch().held);
}

TEST_F(UiTest, APanelClipsDrawingAndTouchesAndFadesItsChildren) {
  auto& panel = NewNode().Add<Panel>();
  panel.clipSize = {100, 100};
  panel.SetAlpha(0.5f);
  AddButton(panel, "inside", {}, {400, 400}).GetNode().Add<ColorBox>(Vec2(400, 400), kWhite);
  // Inside the button's collider, which reaches 200 from the centre, but outside the panel's clip,
  // which reaches 50.
  Tap({100, 0});
  Tap({40, 0});
  EXPECT_THAT(notes, ElementsAre("inside"));
  const auto frame = BuildDrawList();
  ASSERT_EQ(frame.batches.size(), 1u);
  // In pixels: the screen's centre (360, 640) less and plus half the clip's size.
  EXPECT_THAT(frame.batches[0].clip->min, IsNear(Vec2(310, 590)));
  EXPECT_THAT(frame.batches[0].clip->max, IsNear(Vec2(410, 690)));
  EXPECT_EQ(frame.vertices[0].a, 128);
}

TEST_F(UiTest, AnUnchangedSceneIsNotDrawnAgain) {
  auto& box = NewNode().Add<ColorBox>(Vec2(10, 10), kWhite);
  EXPECT_TRUE(engine.Draw());
  EXPECT_FALSE(engine.Draw());
  box.color = kBlack;
  EXPECT_TRUE(engine.Draw());
}

TEST_F(UiTest, ADragScrollsInsteadOfTappingAndSpringsBackFromTheEnds) {
  auto& view = AddList();
  // Pulls the list down past its upper end, from where it springs back.
  Drag({0, 100}, {0, -140});
  Step(90);
  EXPECT_THAT(view.GetNode().position, IsNear(Vec2(0, 0)));
  Drag({0, -100}, {0, 300}, 4);
  Step(180);
  EXPECT_THAT(view.GetNode().position, IsNear(Vec2(0, 700)));
  // At 700 the last row, placed at -800, lies at -100, right under the tap. Its note is the only
  // one, so neither drag counted as a tap.
  Tap({0, -100});
  EXPECT_THAT(notes, ElementsAre("9"));

  engine.Handle({Kind::Wheel, {360, 640}, 100});
  Step(120);
  EXPECT_THAT(view.GetNode().position, IsNear(Vec2(0, 0)));
}

// A row that the window shows no more than a sliver of has scrolled out of sight, and takes no touch there.
TEST_F(UiTest, ARowScrolledMostlyOutOfTheWindowTakesNoTap) {
  auto& view = AddList();
  // The window runs from -150 to 150; the first row from 50 to 150, moved up with the view.
  for (const auto& [moved, takes] : {std::pair(97.f, false), {60.f, false}, {40.f, true}, {0.f, true}}) {
    view.MoveTo({0, moved});
    Step();
    notes.clear();
    Tap({0, 148});
    EXPECT_EQ(notes, takes ? std::vector<std::string>{"0"} : std::vector<std::string>{}) << moved;
    const auto isFirstRow = [](const ButtonInfo& button) { return button.node && button.node->name == "0"; };
    EXPECT_EQ(std::ranges::count_if(ReachableButtons(), isFirstRow), takes ? 1 : 0) << moved;
  }
}

TEST_F(UiTest, AShortPullTurnsOnePage) {
  auto& view = ScrollView::AddTo(NewNode(), {400, 400}, ScrollView::Movement::Horizontal);
  auto& pages = view.GetNode().AddChild("Pages").Add<CenterOnChild>();
  for (int page = 0; page < 3; ++page) AddButton(pages, std::to_string(page), {400 * page, 0}, {400, 400});
  // Each pull starts from the page the last one ended on. 30 units are too few to turn; 90 turn
  // one page of 400; 190 on the last page spring back.
  for (const auto& [pull, page] : {std::pair(-30, 0), {-90, 1}, {-90, 2}, {-190, 2}, {90, 1}}) {
    Drag({}, {pull, 0});
    Step(90);
    EXPECT_THAT(view.GetNode().position, IsNear(Vec2(-400 * page, 0))) << pull;
  }
}

// The first is 40 high, so its centre lies at -20, whatever place it was given. With the gap of 10
// the next begins at -50, and its centre lies half of 80 lower, at -90. The hidden one takes
// neither room nor a gap.
TEST_F(UiTest, ATableStacksItsShownChildrenByTheirSizes) {
  auto& table = NewNode().Add<TableLayout>(1, Vec2(0, 10), Pivot::Top);
  Node& first = AddButton(table, "first", {33, 44}, {100, 40});
  AddButton(table, "hidden").SetActive(false);
  Node& last = AddButton(table, "last", {}, {60, 80});
  Step();
  EXPECT_THAT(first.position, IsNear(Vec2(0, -20)));
  EXPECT_THAT(last.position, IsNear(Vec2(0, -90)));
}

TEST_F(UiTest, ANineSliceKeepsItsBorderAndShrinksItOnlyWhenItMust) {
  auto picture = Picture::FromImage({40, 40, std::vector<uint8_t>(40 * 40 * 4, 255)});
  picture->border = {10, 10, 10, 10};
  auto& sprite = NewNode().Add<Sprite>();
  sprite.SetPicture(picture);
  // At a height of 10 the two borders of 10 do not fit, so they are halved; the corner shrinks to
  // 5 in width as well, and so keeps its shape.
  for (const auto& [size, corner] : {std::pair(Vec2(200, 100), 10), {Vec2(200, 10), 5}}) {
    sprite.size = size;
    const auto vertices = BuildDrawList().vertices;
    // The first four vertices are the corner piece, and 0 and 2 lie opposite each other.
    EXPECT_THAT(vertices[2].position - vertices[0].position, IsNear(Vec2(corner, corner)));
  }
}

TEST_F(UiTest, ALabelShrinksToItsBoxAndSaysWhenItCannot) {
  auto& label = NewNode().Add<Label>();
  label.overflow = Overflow::Shrink;
  label.size = {200, 40};
  label.SetText("Play");
  EXPECT_EQ(label.PrintedFontSize(), label.fontSize);
  label.SetText("Tagesherausforderung");
  EXPECT_LT(label.PrintedFontSize(), label.fontSize);
  EXPECT_LE(label.PrintedSize().x, 200.5f);
  EXPECT_FALSE(label.Overflows());
  label.SetText(std::string(60, 'W'));
  EXPECT_TRUE(VisibleLabels().at(0).overflows);
}

// A long run shows a new text now and then (a stage's words, a count that goes up), for hours.
TEST_F(UiTest, LabelsKeepTheMeasuresOfRecentTextsOnly) {
  auto& label = NewNode().Add<Label>();
  for (int shown = 0; shown < 3000; ++shown) {
    label.SetText(fmt::format("Stage {}", shown));
    // Asking for the size makes the label measure the new text, so 3000 texts pass through a store
    // that may keep 1024.
    EXPECT_GT(label.PrintedSize().x, 0);
  }
  EXPECT_GT(TextMeasuresKept(), 0u);
  EXPECT_LE(TextMeasuresKept(), 1024u);
}

TEST_F(UiTest, ACaptionFollowsTheLanguageUntilATextIsSet) {
  std::string language = "en";
  EngineHooks().caption = [&](const std::string& id) { return id + language; };
  auto& label = NewNode().Add<Label>();
  label.SetCaption("ok_");
  // A label that is switched off has to hear of a new language too, or it would show the old one
  // when it comes back.
  label.SetActive(false);
  language = "de";
  UiRoot().Broadcast(Label::kCaptionMessage);
  EXPECT_EQ(label.Text(), "ok_de");
  // From here on the label has no caption, so the next message leaves its text alone.
  label.SetText("mine");
  UiRoot().Broadcast(Label::kCaptionMessage);
  EXPECT_EQ(label.Text(), "mine");
}

TEST_F(UiTest, AFieldEditsByLettersAndKeepsToItsLength) {
  auto& field = NewNode().Add<TextInput>();
  field.label = NewNode().Add<Label>();
  field.maxLetters = 3;
  // The line break is dropped and does not count, so "aé한" fills the three letters and the last is
  // cut off. Backspace then takes away 한 whole, not one of its bytes.
  engine.Handle({.kind = Kind::Text, .text = "a\né한글"});
  Send(Kind::Backspace);
  EXPECT_EQ(field.Value(), "aé");
}

// Each [-] goes back one colour: from hidden to red, then to black. The third has nothing left to
// end and vanishes without a trace. Eight digits carry the alpha in the last two, here 0.
TEST(MarkupTest, ColoursNestAndOtherBracketsAreText) {
  const Color red = Color::Rgb(0xFF0000), hidden = kWhite.WithAlpha(0);
  using Run = platform::TextRun;
  EXPECT_THAT(
      ParseMarkup("a[ff0000]b[ffffff00]c[-]d[-][-][x][", kBlack),
      ElementsAre(Run{"a", kBlack}, Run{"b", red}, Run{"c", hidden}, Run{"d", red}, Run{"[x][", kBlack}));
}

}  // namespace
}  // namespace palvoro
