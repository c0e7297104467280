/*
 * Builds the picture half of the prologue: a backdrop, a button that takes the taps, eight scenes
 * in an album, the prompt and the skip button. Each Snapshot enters its scene and event relay in
 * the prologue's lists as it is constructed, so the order of construction is the order of the
 * story. Its intro clip is filled by the constructor and the scene's builder, and reaches the
 * animator when the Snapshot is destroyed. The end of a clip sends the event that lets the next
 * tap through.
 */
#include "core/effects/animation_event.h"
#include "kit/kit.h"
#include "lobby/prologue/play_tuto_scene.h"
#include "play/story/chapter_slot_pref.h"

namespace palvoro {
namespace {

constexpr float kAlbumHeight = 1280;
constexpr float kSkipRoom = 32;  // keeps the card clear of the skip button on a short screen
constexpr float kFeetY = -350;
constexpr float kTravellerX = 110;
// How long a scene is looked at before it takes a tap.
constexpr float kSceneSeconds = 0.8f;

constexpr kit::Lettering kStoryLettering{34, FontWeight::Black};
constexpr float kStoryWidth = 620;

// A snapshot from the travellers' album: a picture with a few words written under it.
class Snapshot {
 public:
  // The members are set up before the scene joins tutoScenesArr, so size() is still the number of
  // earlier scenes and the first picture is prologue_1. Words start 36 higher when subtitles are
  // needed, which is settled here, at building time.
  Snapshot(KXPlayTutoScene& prologue, Node& album)
      : prologue(prologue),
        root(kit::Hidden(album.AddChild("Scene"))),
        card(kit::Card(root, {}, {688, 1080})),
        picture(kit::Image(card, fmt::format("prologue_{}", prologue.tutoScenesArr.size() + 1), {0, 118})),
        words(card.AddChild("Words", {0, prologue.NeedsSubtitles() ? -186 : -222})),
        animator(root.Add<Animator>()) {
    picture.SetScale(0.88f);
    // Alternates the tilt: scenes 0, 2 and 4 swing in from 4, scenes 1, 3 and 5 from -4.
    const float tilt = prologue.tutoScenesArr.size() % 2 == 0 ? 4 : -4;
    kit::SlideIn(intro, card, {160, 0}).Rotation(card, {{0, tilt}, {0.4f, 0, Ease::OutBack}});
    kit::FadeIn(intro, words, 0.25f).Event(kSceneSeconds, "OnCallback");
    prologue.tutoScenesArr.emplace_back(root);
    prologue.animationEvent.emplace_back(root.Add<QFAnimationEvent>());
  }
  // By now the intro has all its moves.
  ~Snapshot() { animator.AddDefault(intro); }

  Node& Traveller(const std::string& skin, float x, const std::string& gesture = "idle",
                  const std::string& mood = "idle") {
    // A child of the picture, so it shares the scale of 0.88: an x of 190 comes out about 167 from
    // the middle of the card.
    Node& spot = picture.AddChild("Traveller", {x, kFeetY});
    kit::Image(spot, "shadow", {}, {200, 50}, kit::kNight.WithAlpha(0.3f));
    Skeleton& figure = kit::Figure(spot, skin, {});
    // The gesture plays once; the mood is queued behind it and loops.
    figure.SetAnimation(gesture, false);
    figure.AddAnimation(mood, true);
    return spot;
  }

  Label& Subtitle(Vec2 at, float width, const std::string& captionId = {}) {
    Label& subtitle = kit::Text(words, at, {width, 72}, kit::kBody.Sized(28).In(kit::kSoftInk), captionId);
    // Listed so that StartTutorial can switch all subtitles on or off together.
    prologue.subLabelArr.emplace_back(subtitle);
    return subtitle;
  }

  Snapshot& Says(const std::string& captionId, const kit::Lettering& lettering = kStoryLettering, float x = 0,
                 float width = kStoryWidth) {
    Label& line = kit::Text(words, {x, -176}, {width, 104}, lettering);
    // The label stays empty here. StartTutorial fills it, because the story's language follows the
    // puzzle and not the interface.
    prologue.storyLines.push_back({line, captionId});
    Subtitle({x, -266}, width, captionId);
    return *this;
  }

  KXPlayTutoScene& prologue;
  Node& root;
  Node& card;
  Node& picture;
  Node& words;
  Animator& animator;
  Clip intro{"intro", kSceneSeconds};
};

// Takes the Snapshot by value straight from next(), so there is no copy and the destructor adds
// the intro once, after the moves made here.
void BuildOffice(Snapshot scene) {
  scene.Says("prologue_routine");
  scene.Traveller("devoz_01", -190, "bad", "glum");
  scene.Traveller("zuzuvu_01", 190, "bad", "glum");
}

void BuildTimesSquare(Snapshot scene) {
  KXPlayTutoScene& prologue = scene.prologue;
  prologue.timesSquareAnimator = scene.animator;
  // The line hangs from its top, because its subtitle moves up under a short one.
  prologue.fifthSceneLb = kit::Text(scene.words, {0, -116}, {kStoryWidth, 104}, kStoryLettering);
  prologue.fifthSceneLb->pivot = Pivot::Top;
  // Has neither a caption nor a final place yet; ShowTimesSquareLine sets both with each line.
  prologue.fifthSceneSubLb = scene.Subtitle({}, kStoryWidth);

  // Chains the clips: intro leads to DevozCome and that to ZuzuvuCome, each on the bool of the
  // same name. The side flips with every pass, so Devoz comes from the left and Zuzuvu from the
  // right.
  std::string before = scene.intro.name;
  for (float side = -1; const char* entrance : KXPlayTutoScene::kEntrances) {
    Node& traveller = scene.Traveller(side < 0 ? "devoz_01" : "zuzuvu_01", side * 150);
    // Unseen until the walk fades the traveller in.
    traveller.alpha = 0;
    Clip walk(entrance, kSceneSeconds);
    // The words fade in again with each walk, as the tap that starts it also changes the line. The
    // traveller starts 130 further out and arrives in two hops.
    kit::FadeIn(kit::FadeIn(walk, traveller), scene.words)
        .Offset(traveller, {{0, {side * 130, 0}},
                            {0.15f, {side * 95, 26}, Ease::OutQuad},
                            {0.3f, {side * 60, 0}, Ease::InQuad},
                            {0.45f, {side * 30, 26}, Ease::OutQuad},
                            {0.6f, {}, Ease::InQuad}})
        .Event(kSceneSeconds, "OnCallback");
    scene.animator.Add(walk).OnBool(std::exchange(before, entrance), entrance, true, entrance);
    side = -side;
  }
}

void BuildMeeting(Snapshot scene) {
  // Two columns 290 wide around -150 and 150 leave a gap of 10 between them.
  scene.Says("prologue_you", kit::kTitle, -150, 290).Says("prologue_and", kit::kTitle, 150, 290);
  scene.Traveller("devoz_01", -kTravellerX, "wink");
  scene.Traveller("zuzuvu_01", kTravellerX, "good1");
  kit::Sparkles(scene.picture, {0, 60}, {560, 400});
}

void BuildFirstChapter(Snapshot scene) {
  Node& chapter = scene.picture.AddChild("Chapter", {0, -20});
  chapter.rotation = -3;
  scene.prologue.chapterSlotPref = BuildChapterCard(chapter);
  kit::PopIn(scene.intro, chapter, 0.35f);
  kit::Image(scene.card, "logo", {0, -400}, {480, 104});
}

}  // namespace

void BuildPictureScenes(KXPlayTutoScene& prologue, Node& parent) {
  kit::Backdrop(parent, "bg_city_blur");
  prologue.tutoSceneBtn = kit::Blocker(parent).GetNode().Add<Button>(ACTION(prologue, OnClickTutoSceneBtn));

  // Takes 32 off the top alone: the height shrinks by 32 and the centre drops by 16, so the lower
  // edge stays where it was.
  const Rect belowSkip = Rect::Around({0, -kSkipRoom / 2}, Screen::Size() - Vec2(0, kSkipRoom));
  Node& album = kit::Fitted(parent, "Album", kAlbumHeight, belowSkip);
  const auto next = [&] { return Snapshot(prologue, album); };
  // Times Square has to stay the sixth scene, since kTimesSquare is index 5 in tutoScenesArr.
  next().Says("prologue_title", kit::kTitle.Sized(60));
  BuildOffice(next());
  next().Says("prologue_decision").Traveller("zuzuvu_01", 0, "good1");
  next().Says("prologue_airport").Traveller("devoz_01", 0, "good2");
  next().Says("prologue_plane").Traveller("zuzuvu_01", 0, "good2");
  BuildTimesSquare(next());
  BuildMeeting(next());
  BuildFirstChapter(next());

  // The card ends 540 below the middle and the prompt begins at 584 - 28 = 556, so they don't
  // touch.
  Node& prompt = kit::Text(album, {0, -584}, {620, 56}, kit::kHeading.OnScenery(), "prologue_tap");
  kit::Pulse(prompt);
  prologue.touchToScreenScene = prompt;
  prologue.skipBtn = kit::PushButton(kit::Anchored(parent, "Skip", Pivot::TopRight, {-116, -52}), kit::kCream,
                                     {}, {200, 80}, ACTION(prologue, OnClickSkip), "prologue_skip")
                         .node;
}

}  // namespace palvoro
