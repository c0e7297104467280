/*
 * Builds the lesson popups and the small scenes acted out in them. LessonCard gives them a common
 * frame, and the Act functions each fill a page and return its looping clip, based on PressHint.
 * BuildHintLessons puts those clips into one animator under the names in QFPopupItemTuto::kStates,
 * which is how ViewTutorialAnimation finds them. The outfit and pet pages move by themselves and
 * are only switched on and off, so the popups for a single skill can use them too.
 */
#include "kit/kit.h"
#include "lobby/tutorial/tutorial_popups.h"

namespace palvoro {
namespace {

constexpr float kRoundSeconds = 3;
constexpr float kPressAt = 0.7f;  // in a round, when the finger presses the hint's button
constexpr Vec2 kHintButtonPlace{0, -118};
// The travellers' own word, which is the same in every language.
constexpr std::string_view kSampleWord = "LUMA";

// Centres four letters around x = 0: with a pitch of 106 they stand at -159, -53, 53 and 159. The
// 1.5 fits a word of four letters only.
Vec2 LetterPlaceAt(size_t index, float pitch, float y) { return {(index - 1.5f) * pitch, y}; }

// A popup with a window in which something is acted out, and a text under it.
struct LessonCard {
  explicit LessonCard(QFPopup& popup)
      : card(popup, {620, 820}),
        title(card.Title()),
        window(kit::Plate(card, {0, 140}, {548, 390}, Color::Rgb(0xBFE3FF))),
        text(card.Paragraph({0, -146}, 530, {}, 150)) {
    card.Button(kit::kGo, {0, -306}, ACTION(popup, OnClickButton_Close, true), "caption209");
  }

  // The card has to stay the first member, because the others are initialised from it in the order
  // of declaration.
  kit::PopupCard card;
  Label& title;
  Node& window;
  Label& text;
};

Node& SampleTile(Node& parent, Vec2 at, char letter, const std::string& picture = "res_stone_basic") {
  Node& tile = kit::Image(parent, picture, at);
  kit::FreeText(tile, {0, 5}, kit::kTitle.Sized(62), {letter});
  return tile;
}

// The sample word's empty cells; gives the first.
Node& SampleCells(Node& parent, Vec2 at, float pitch) {
  Node& row = parent.AddChild("Cells", at);
  // Each cell is 2 smaller than the pitch, which leaves a thin gap: a pitch of 96 gives cells of
  // 94.
  for (size_t i = 0; i < kSampleWord.size(); ++i)
    kit::Image(row, "slot_empty", LetterPlaceAt(i, pitch, 0), {pitch - 2, pitch - 2}, kit::kInk);
  return *row.Children().front();
}

// A round in which a finger presses the hint's button. What the hint does is for the caller to add.
Clip PressHint(Node& page, QFPopupItemTuto::Page index, const std::string& icon) {
  Node& button = kit::Image(page, "round_cream", kHintButtonPlace, {116, 116});
  kit::Image(button, icon, {0, 5}, {70, 70});
  Node& finger = kit::Image(page, "finger", kHintButtonPlace + Vec2(46, -34), {96, 96});

  // The clip bears the page's state name, since Restart looks it up by that name.
  Clip round(QFPopupItemTuto::kStates[index], kRoundSeconds);
  // The finger comes in from (70, 10) beside its resting place, arrives exactly at kPressAt, stays
  // until 1.1 and has gone again by 1.5.
  return kit::Bump(round, button, kPressAt, 0.8f)
      .Offset(finger, {{0.1f, {70, 10}}, {kPressAt, {}}, {1.1f, {}}, {1.5f, {70, 10}}})
      .Alpha(finger, {{0, 0}, {0.3f, 1}, {1.2f, 1}, {1.5f, 0}})
      .Looping();
}

// Shows what the hint has found, from just after the press until the end of the round.
void Reveal(Clip& round, Node& find) {
  // The find appears 0.2 seconds after the press and is gone at 2.9, just before the round of 3
  // seconds starts over, so the loop shows no jump.
  round.Alpha(find, {{0.9f, 0}, {1.05f, 1}, {2.7f, 1}, {2.9f, 0}})
      .Scale(find, {{0.9f, 1.6f}, {1.25f, 1, Ease::OutBack}});
}

Clip ActShuffle(Node& page) {
  // The place where each letter starts: L at 2, U at 0, M at 3 and A at 1, so the row first reads
  // UALM and ends as LUMA.
  constexpr size_t kMixedPlaces[] = {2, 0, 3, 1};
  Clip round = PressHint(page, QFPopupItemTuto::kShuffle, "item_shuffle");
  for (size_t i = 0; i < kSampleWord.size(); ++i) {
    const Vec2 mixed = LetterPlaceAt(kMixedPlaces[i], 106, 66), sorted = LetterPlaceAt(i, 106, 66);
    // Tiles going right swing up by 50 and tiles going left dip by 40, so they pass each other
    // without colliding. L moves from x = 53 to -159 and so goes by way of (-53, 26).
    const Vec2 midway = (mixed + sorted) / 2 + Vec2(0, sorted.x > mixed.x ? 50 : -40);
    Node& tile = SampleTile(page, mixed, kSampleWord[i]);
    round.Position(tile, {{0.9f, mixed}, {1.1f, midway, Ease::InQuad}, {1.4f, sorted, Ease::OutBack}})
        .Alpha(tile, {{0, 0}, {0.15f, 1}, {2.85f, 1}, {kRoundSeconds, 0}});
  }
  return round;
}

Clip ActLight(Node& page) {
  Clip round = PressHint(page, QFPopupItemTuto::kLight, "item_light");
  Node& cell = SampleCells(page, {0, 66}, 96);
  // The letter is a child of the first cell, so the empty offset puts it in that cell's middle.
  Reveal(round, kit::FreeText(cell, {}, kit::kTitle.Sized(70).In(kit::kSun.top), {kSampleWord.front()}));
  return round;
}

Clip ActMagnifier(Node& page) {
  Clip round = PressHint(page, QFPopupItemTuto::kMagnifier, "item_magnifier");
  for (size_t i = 0; i < kSampleWord.size(); ++i) SampleTile(page, LetterPlaceAt(i, 106, 66), kSampleWord[i]);
  // The marked tile has the same letter and place as the first plain one and is added after it, to
  // cover it when revealed.
  Reveal(round, SampleTile(page, LetterPlaceAt(0, 106, 66), kSampleWord.front(), "tile_city_hint"));
  return round;
}

Node& BuildSkinLesson(Node& window) {
  Node& page = window.AddChild("Outfit");
  kit::Figure(page, "devoz_02", {-160, -172}, 0.78f);
  // The blinking plate shares its centre with the upper row. Four cells at a pitch of 66 take 264,
  // so a width of 288 leaves a rim of about 12 on either side.
  Node& marked = kit::Plate(page, {106, 52}, {288, 84}, kit::kBlue.body, 16);
  marked.Add<TweenAlpha>(0.15f, 1.0f, 0.8f).Repeating();
  for (float y : {52, -44}) SampleCells(page, {106, y}, 66);
  return page;
}

Node& BuildPetLesson(Node& window) {
  Node& page = window.AddChild("Pet");
  kit::Figure(page, "pet_01", {0, -160}, 1.3f);
  Node& bone = kit::Image(page, "item_bone", {-170, 90}, {110, 110});
  Node& hint = kit::Image(page, "item_light", {170, 80}, {130, 130});
  Clip round("fetch", kRoundSeconds);
  // The bone flies from (-170, 90) to (-20, -20), towards the pet, and fades out by 0.95, just as
  // Reveal brings in the hint.
  round.Offset(bone, {{0.3f, {}}, {0.9f, {150, -110}, Ease::InQuad}})
      .Alpha(bone, {{0, 0}, {0.2f, 1}, {0.8f, 1}, {0.95f, 0}});
  Reveal(round, hint);
  // Added as the default because no popup starts this clip by name; they only show the page.
  page.Add<Animator>().AddDefault(round.Looping());
  return page;
}

// Each state of the animator shows its own page and hides the others.
Animator& BuildHintLessons(Node& window) {
  const std::array pages{&window.AddChild("Shuffle"), &window.AddChild("Light"),
                         &window.AddChild("Magnifier")};
  // The pages and the first three clips must be in the same order. The last clip has no length and
  // stands for the state that the outfit and pet pages share.
  std::array clips{ActShuffle(*pages[0]), ActLight(*pages[1]), ActMagnifier(*pages[2]),
                   Clip(QFPopupItemTuto::kStates.back(), 0)};
  auto& animator = window.Add<Animator>();
  for (size_t shown = 0; shown < clips.size(); ++shown) {
    // For the last clip no index matches, so all three hint pages are hidden.
    for (size_t i = 0; i < pages.size(); ++i) clips[shown].Active(*pages[i], {{0, i == shown}});
    animator.Add(clips[shown]);
  }
  return animator;
}

void BuildSkillPopup(Node& root, const char* titleId, const char* textId, Node& (*buildLesson)(Node&)) {
  auto& popup = root.Add<QFPopupSkinTuto>();
  const LessonCard lesson(popup);
  lesson.title.SetCaption(titleId);
  // This text is what the popup shows unless Load_Popup finds a tutorial for one of its pages.
  lesson.text.SetCaption(textId);
  popup.guideText = lesson.text;
  buildLesson(lesson.window);
}

}  // namespace

void BuildItemTutorialPopup(Node& root) {
  auto& popup = root.Add<QFPopupItemTuto>();
  const LessonCard lesson(popup);
  popup.titleLb = lesson.title;
  popup.guideText = lesson.text;
  popup.tutoAni = BuildHintLessons(lesson.window);
  popup.skinTutoAnim = BuildSkinLesson(lesson.window);
  popup.PetTutoAnim = BuildPetLesson(lesson.window);

  // The tag hangs in the window, 166 to the left of the hint's button, and not on a page.
  // Load_Popup decides whether it is seen.
  popup.giftTag =
      kit::Plate(lesson.window, kHintButtonPlace - Vec2(166, 0), {180, 64}, kit::kCoral.body).GetNode();
  kit::Text(*popup.giftTag, {}, {160, 56}, kit::kBody.On(kit::kCoral), "tutorial_gift");
  kit::Pulse(*popup.giftTag);

  // Both arrows are kept as nodes so that Load_Popup can hide them during a tutorial.
  popup.prevBtn =
      kit::RoundButton(lesson.card, kit::kBlue, {-226, -306}, "glyph_back", ACTION(popup, OnClickPrevTuto))
          .node;
  popup.nextBtn =
      kit::RoundButton(lesson.card, kit::kBlue, {226, -306}, "glyph_next", ACTION(popup, OnClickNextTuto))
          .node;
}

void BuildSkinTutorialPopup(Node& root) {
  BuildSkillPopup(root, "common_outfits", "caption_tutorial031", BuildSkinLesson);
}

void BuildPetTutorialPopup(Node& root) {
  BuildSkillPopup(root, "tutorial_pets", "caption_tutorial032", BuildPetLesson);
}

}  // namespace palvoro
