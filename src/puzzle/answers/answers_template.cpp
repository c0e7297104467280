/*
 * Assembles the node trees for the cells, rows, lines, story area, dragged word and bonus words,
 * and hands their parts to the components that drive them. Many parts begin hidden, disabled or
 * without a size, because the components set these at run time from the word. The two table
 * builders call the smaller ones here, while rows and cells have build functions of their own that
 * take a bare root.
 */
#include "core/effects/anim_states.h"
#include "core/effects/particle.h"
#include "kit/kit.h"
#include "puzzle/answers/answer_table.h"
#include "puzzle/answers/answer_table_viewer.h"
#include "puzzle/answers/bonus_word_slot.h"
#include "puzzle/answers/story_answer_grid.h"

namespace palvoro {
namespace {

// Over the tiles, where a tall board reaches the dragged word.
constexpr int kDraggedWordDepth = 400;
constexpr int kSparkleDepth = 10;

// The star burst must stay the last child, since BuildAnswerSlotPref hangs its particle callback
// on the last one.
void BuildLetterSparkle(Node& root) {
  kit::Glint(root, {}, 110).depth = kSparkleDepth;
  kit::StarBurst(root, {}, 70).depth = kSparkleDepth;
}

void BuildDraggedWord(QFAnswerTable& table, Vec2 position) {
  Node& pill = kit::Hidden(table.GetNode().AddChild("DraggedWord", position));
  table.draggedWord = pill;
  // The rim's 76 against the background's 68 is more than a starting size: UpdateAnswer reads the
  // rim's thickness from these heights.
  table.answerWordRim = kit::Plate(pill, {}, {76, 76}, kWhite);
  table.answerWordBg = kit::Plate(pill, {}, {68, 68}, kit::kBlue.body);
  table.answerLb = pill.AddChild("Letters").Add<TableLayout>(0, Vec2(2, 0), Pivot::Centre);
  table.orginAlphabet = kit::FreeText(*table.answerLb, {}, kit::kTitle.In(kWhite));
  // The pill is hidden at this point, so inactive widgets have to be included. Letters cloned
  // later copy orginAlphabet, which has its depth by then.
  for (Widget* widget : pill.GetAllInChildren<Widget>(Inactive::Include)) widget->depth = kDraggedWordDepth;
  pill.Add<Animator>().AddDefault(Clip("appear", 0.16f).Scale(pill, {{0, 0.7f}, {0.16f, 1, Ease::OutBack}}));
}

void BuildStoryArea(QFAnswerTable& table, Vec2 position) {
  Node& area = kit::Hidden(table.GetNode().AddChild("Story", position));
  // This size rules the sentence: lines break at 620, and the font shrinks while the lines need
  // more than 176 in height.
  table.widget = area.Add<Widget>(Vec2(620, 176));
  // At 672 the plate shows 26 on either side of the text's 620. Its height is replaced when a
  // sentence is placed.
  table.storyBg = kit::Plate(area, {}, {672, 80}, kit::kWell);
  // Stays hidden, as it only measures and serves as the original for the copies, each of which is
  // activated by itself.
  table.originLB = kit::Hidden(kit::FreeText(area, {}, kit::kBody));
  table.originLB->depth = 2;
  table.hintEffectPref = BuildLetterSparkle;
  Clip appear("appear", kit::kMoveSeconds);
  area.Add<Animator>().AddDefault(kit::FadeIn(appear, area));
}

}  // namespace

void BuildAnswerSlotPref(Node& root) {
  auto& cell = root.Add<KXAnswerSlotPref>();
  Node& body = root.AddChild("Body");
  cell.bgSpriteBlack = kit::Image(body, "slot_empty", {}, {}, kit::kNight);
  // Its rim keeps it in sight on the darkest scenery.
  cell.bgSpriteWhite = kit::Image(body, "slot_hollow");
  cell.coinIcon = kit::Image(body, "icon_coin", {}, {44, 44}).GetNode();
  cell.wordLb = kit::FreeText(body, {}, kit::kTitle.Sized(46).In(kit::kSun.top));

  cell.hintEffect = kit::Hidden(root.AddChild("HintEffect"));
  BuildLetterSparkle(*cell.hintEffect);
  cell.particleCallback = cell.hintEffect->Children().back()->Add<ParticleSysCallback>();

  // Scales Body and not the root, so the hint effect beside it keeps its size.
  cell.animator = root.Add<Animator>().Add(Clip(AnimState(E_Anim::Answer_slot_appear), 0.25f)
                                               .Scale(body, {{0, 0.3f}, {0.25f, 1, Ease::OutCubic}}));
}

void BuildAnswerSlotGrid(Node& root) {
  auto& row = root.Add<KXAnswerSlotGrid>();
  // 3 more per letter than a cell's 64, so the line shows around the cells: for 5 letters it is
  // 335 wide against 320, which leaves 7.5 at each end.
  row.AnswerLineAddWidth = 67;
  row.extent = root.Add<Widget>();
  row.answerLine = kit::Plate(root, {}, {}, kWhite, 16);
  row.answerLine->SetEnabled(false);
  row.tableTransForm = root.AddChild("Cells");

  Node& open = root.AddChild("Open");
  // Created without a size; SetChildObj sizes its collider once the number of letters is known.
  const auto tap = kit::TapArea(open, {}, {}, ACTION(row, OnClickButton));
  row.answerBtn = tap.button;
  // Nothing can be looked up until SetUp enables the button.
  row.answerBtn->SetEnabled(false);
  row.answerSlotBg = kit::Plate(tap.face, {}, {}, kWhite, 16);
  row.answerSlotBg->SetEnabled(false);
  row.filledCells = kit::Hidden(tap.face.AddChild("Cells"));
  row.answerLb = kit::Hidden(tap.face.AddChild("Letters"));

  auto& burst = kit::Hidden(kit::StarBurst(root, {}, 190));
  burst.depth = kSparkleDepth;
  // Swells the open view to 1.22 within 0.12 seconds and has it back at 1 by 0.4. Only the node
  // Open is scaled, so the blank cells and the line keep still, and the burst is switched on at
  // the start.
  row.gridAnimator = root.Add<Animator>().Add(
      Clip(KXAnswerSlotGrid::kSuccessState, 0.4f)
          .Scale(open, {{0, 1}, {0.12f, 1.22f, Ease::OutQuad}, {0.4f, 1, Ease::OutBack}})
          .Active(burst, {{0, true}}));
}

void BuildAnswerSlotGroup(Node& root) {
  root.Add<KXAnswerSlotGroup>().table = root.Add<TableLayout>(0, Vec2(52, 0), Pivot::Centre);
}

Layout& BuildAnswerLines(Node& sizeScaler) {
  // One column with a step of 80. An open row's plate is 64 + 8 = 72 high, so 8 remain between the
  // plates of neighbouring lines.
  return sizeScaler.AddChild("Lines").Add<GridLayout>(Vec2(0, 80), 1, Pivot::Centre);
}

KXAnswerTableViewer& BuildAnswerTableViewer(Node& parent, Vec2 position) {
  auto& viewer = parent.AddChild("AnswerTableViewer", position).Add<KXAnswerTableViewer>();
  viewer.sizeScaler = viewer.GetNode().AddChild("SizeScaler");
  viewer.answerSlotGroup = BuildAnswerLines(*viewer.sizeScaler);
  return viewer;
}

QFAnswerTable& BuildAnswerTable(Node& parent, Vec2 position, Vec2 draggedWordPosition) {
  auto& table = parent.AddChild("AnswerTable").Add<QFAnswerTable>();
  // The rows and the story area share one position, as the sentence appears where the rows were.
  table.sizeScaler = table.GetNode().AddChild("SizeScaler", position);
  table.answerSlotGroup = BuildAnswerLines(*table.sizeScaler);
  BuildStoryArea(table, position);
  BuildDraggedWord(table, draggedWordPosition);
  return table;
}

void BuildStoryAnswerGrid(Node& root) {
  auto& box = root.Add<KXStoryAnswerGrid>();
  box.w = kit::Plate(root, {}, {}, kWhite, 8);
  box.countBg = kit::Hidden(kit::Image(root, "circle", {}, {30, 30}));
  box.lb = kit::FreeText(*box.countBg, {}, kit::kTitle.Sized(22).In(kWhite));
  // Above the sentence's labels, which copy depth 2 from originLB.
  box.countBg->depth = box.lb->depth = 3;
}

void BuildBonusWordSlotPref(Node& root) {
  constexpr Vec2 kSize = QFBonusWordSlotpref::kSize;
  auto& slot = root.Add<QFBonusWordSlotpref>();
  Node& face = kit::TapArea(root, {}, kSize, ACTION(slot, OnClickBtn)).face;
  kit::Plate(face, {}, kSize - Vec2(0, 8), kWhite, 16);
  // Leaves the word 250 - 2 * (30 + 24) = 142, so it ends 71 from the middle. The coin's centre is
  // at 125 - 12 - 15 = 98 and its left edge at 83, which keeps 12 clear between them.
  constexpr float kCoin = 30, kCoinMargin = 12;
  // The word keeps clear of the coin on either side, so that it stays in the middle.
  slot.wordLb = kit::Text(face, {}, kSize - Vec2(2 * (kCoin + 2 * kCoinMargin), 24), kit::kBody);
  slot.goldIcon =
      kit::Hidden(kit::Image(face, "item_gold", {kSize.x / 2 - kCoinMargin - kCoin / 2, 0}, {kCoin, kCoin}));
}

}  // namespace palvoro
