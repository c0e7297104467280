/*
 * Builds the node tree of the play screen and wires it to QFGameScene. BuildGameScene first
 * computes a Plan of positions from the content area, then has each part added from it: header,
 * answers, character, board, buttons and notices. The builders store what the game will need in
 * the screen's fields, and put what the opening clips move into Pieces. AddClips comes last and
 * turns those into the title, button and leaving animations, whose events drive the game's start
 * and end.
 */
#include "core/effects/anim_states.h"
#include "core/effects/animation_event.h"
#include "core/fitting/resolution.h"
#include "kit/kit.h"
#include "lobby/tutorial/content_lock.h"
#include "lobby/tutorial/tuto_btn_pos.h"
#include "meta/pets/pet_balloon_panel.h"
#include "meta/pets/pet_item_panel.h"
#include "play/effects/point_ani_anchor.h"
#include "play/screen/game_scene.h"
#include "play/screen/popup_bonus_words.h"
#include "puzzle/answers/answer_table.h"
#include "puzzle/board/starting_point.h"
#include "puzzle/effects/combo_center_align.h"

namespace palvoro {
namespace {

constexpr float kDesignWidth = 720;
constexpr float kLeastHeight = 960;
constexpr float kBoardWidth = 680;
constexpr float kAnswersHeight = 140;
// The room that a column of buttons needs beside the board.
constexpr float kSideColumnWidth = 120;
// The cloud on which the character stands, how far it reaches below its perch, and the air that the tiles
// leave around it.
constexpr Vec2 kCloudSize{132, 54};
// The image's centre lies 27 - 33 = -6 from the perch, so its lower edge is 33 below the perch and
// its upper edge 21 above.
constexpr float kCloudDepth = 6 + kCloudSize.y / 2, kCloudGap = 6;
// The queues build on one another, so the notices draw above the character's overlays and the
// dragged word above the notices. Raising the first moves all three.
constexpr int kOverCharacterQueue = 3100;
constexpr int kNoticesQueue = kOverCharacterQueue + 1;
constexpr int kDraggedWordQueue = kNoticesQueue + 1;
constexpr int kBonusButtonQueue = 3402;
constexpr int kBonusPanelLayer = 1;

// Where things stand between the top bar and the banner. A screen too small for them scales them all, and a
// tall one shares its spare height between the answers and the board. A wide one has the buttons beside the
// board, which so gains their height.
struct Plan {
  // Positions are in design units around the centre of the content, with y pointing up. A room of
  // 720 by 1280 gives scale 1, edge 360, top 640 and 320 to spare; one of 1280 by 720 gives scale
  // 0.75, edge 853 and top 480, with nothing to spare.
  Plan() {
    const Vec2 room = kit::ContentArea().Size();
    scale = std::min({1.0f, room.x / kDesignWidth, room.y / kLeastHeight});
    edge = room.x / scale / 2;
    top = room.y / scale / 2;
    // Cannot be negative, since the scale is at most the room's height over kLeastHeight.
    const float spare = 2 * top - kLeastHeight;
    // With 320 to spare: answersY = 640 - 172 - 44.8 = 423.2, the answers are 140 + 51.2 = 191.2
    // high, and wordY = 423.2 - 128 - 64 = 231.2.
    answersY = top - 172 - spare * 0.14f;
    answers = {kBoardWidth, kAnswersHeight + spare * 0.16f};
    wordY = answersY - 128 - spare * 0.2f;
    // Stays 72 inside the left edge on a narrow screen, and at most 380 from the middle on a wide
    // one.
    perch = {-std::min(edge - 72, 380.0f), wordY - 80};
    board = {{-kBoardWidth / 2, -top + 40}, {kBoardWidth / 2, wordY - 48 - spare * 0.08f}};
    // The character's cloud stands over the board's left columns: a board that would reach it is kept below.
    cloud =
        Rect::Around(perch + Vec2(0, kCloudSize.y / 2 - kCloudDepth), kCloudSize + Vec2(2, 2) * kCloudGap);
    // From an edge of 340 + 120 = 460 on there is room for a column on either side.
    if (edge >= kBoardWidth / 2 + kSideColumnWidth) {
      // x = 400 is the middle of the column that runs from 340 to 460. On the right stand
      // magnifier, light and shuffle from top to bottom, on the left the dictionary above the
      // bonus button.
      const float x = (kBoardWidth + kSideColumnWidth) / 2, y = -top + 90;
      seats = {{-x, y}, {x, y + 280}, {x, y + 140}, {x, y}, {-x, y + 140}};
    } else {
      const float y = -top + 68 + spare * 0.04f;
      seats = {{-284, y}, {-132, y}, {0, y}, {132, y}, {284, y}};
      // The row of buttons takes the bottom, so the board's floor rises above it: with 320 to
      // spare, from -600 to -559.2 + 90 + 12.8 = -456.4.
      board.min.y = y + 90 + spare * 0.04f;
    }
  }

  // Both edge and top are half extents, measured before the content is scaled.
  float scale, edge, top, answersY, wordY;
  Vec2 answers, perch;
  Rect board, cloud;
  // The lists in the constructor fill these by position, so the order here must match theirs.
  struct {
    Vec2 bonus, magnifier, light, shuffle, dictionary;
  } seats;
};

// What the screen's own clips move.
struct Pieces {
  Handle<Node> header, perch, floor;
  std::vector<Handle<Node>> buttons;
};

Panel& Overlay(Node& parent, std::string name, int queue) {
  auto& panel = parent.AddChild(std::move(name)).Add<Panel>();
  GameEventHandler::SetPanel(queue, panel);
  return panel;
}

// A dark pill with an icon and a number.
kit::Tag SmallCounter(Node& parent, Vec2 at, const std::string& icon) {
  Node& node = kit::Plate(parent, at, {124, 48}, kit::kNight.WithAlpha(0.55f));
  auto& label = kit::Text(node, {18, 0}, {76, 44}, kit::Lettering{30, FontWeight::Black, kWhite});
  return {node, label, kit::Image(node, icon, {-48, 0}, {56, 56})};
}

void AddMission(QFGameScene& screen, Mission& mission, Node& row, const std::string& icon) {
  const auto button = kit::TapArea(row, {}, {124, 48}, ACTION(screen, OnClickMissionDescPopup));
  Label& label = SmallCounter(button.face, {}, icon).label;
  // Starts hidden; ShownMission later asks this same node whether it is active.
  mission.widget = kit::Hidden(button.node);
  mission.label = label;
  // Ends at normal size, so each Restart makes the number jump to 1.6 and settle.
  mission.pulse = label.GetNode().Add<TweenScale>(Vec2(1.6f, 1.6f), Vec2(1, 1), 0.35f);
}

Label& AddDayMark(Node& parent, const kit::Tone& tone) {
  Node& leaf = kit::Plate(parent, {284, -26}, {60, 60}, kit::kCard, 8);
  kit::Plate(leaf, {0, 22}, {60, 16}, tone.body, 8);
  // The label sits directly on the leaf, because SetUI hides the mark through the label's parent.
  return kit::FreeText(leaf, {0, -7}, kit::kHeading.Sized(30));
}

Node& AddHeader(QFGameScene& screen, Node& parent, const Plan& plan) {
  constexpr Vec2 kUpperLine{0, -16}, kTitleLine{0, -65};
  const kit::Lettering upper = kit::kBody.OnScenery(), title = kit::kTitle.Sized(42).OnScenery();
  Node& header = parent.AddChild("Header", {0, plan.top + 4});

  screen.stagePanel = header.AddChild("Stage");
  screen.levelLb = kit::Text(*screen.stagePanel, kUpperLine, {300, 44}, upper);
  screen.titleLb = kit::Text(screen.stagePanel->AddChild("Title"), kTitleLine, {540, 60}, title);

  screen.dailyPuzzle = kit::Hidden(header.AddChild("Daily"));
  kit::Text(*screen.dailyPuzzle, kUpperLine, {380, 44}, upper, "caption050");
  // Hangs on the header and not on the daily node, so UpdateCenterTitle has to switch it on and
  // off itself.
  screen.titleLabelCenter = kit::Text(header, kTitleLine, {400, 60}, title);
  screen.freeDayLb = AddDayMark(*screen.dailyPuzzle, kit::kCoral);
  screen.oldDayLb = AddDayMark(*screen.dailyPuzzle, kit::kBlue);

  const auto skinHints = SmallCounter(header, {-266, kUpperLine.y}, "icon_shirt");
  screen.skinHintBG = kit::Hidden(skinHints.node);
  screen.skinHintLabel = skinHints.label;

  Node& missions = header.AddChild("Missions", {278, kUpperLine.y});
  // One column with a step of 56, which leaves 8 between counters 48 high. InitializeMissions
  // finds this layout through the time mission's parents and has it place them again.
  missions.Add<GridLayout>(Vec2(0, 56), 1);
  AddMission(screen, screen.timeMission, missions, "icon_stopwatch");
  AddMission(screen, screen.missMission, missions, "icon_heart");
  AddMission(screen, screen.tryMission, missions, "icon_target");
  return header;
}

void AddAnswers(QFGameScene& screen, Node& parent, const Plan& plan) {
  QFAnswerTable& table = BuildAnswerTable(parent, {0, plan.answersY}, {0, plan.wordY});
  screen.AnswerPanel = table;
  // The room's size is the limit that FitAnswerRows measures the rows against.
  screen.answerRoom = table.GetNode().AddChild("Room", {0, plan.answersY}).Add<Widget>(plan.answers);
  // With the rows beneath the room, scaling the room shrinks them as well.
  table.sizeScaler->SetParent(*screen.answerRoom);
  GameEventHandler::SetPanel(kDraggedWordQueue, table.draggedWord->Add<Panel>());
}

// The character watches from a cloud, beside the word being dragged.
Node& AddPerch(QFGameScene& screen, Node& parent, const Plan& plan) {
  // The perch is what slides in, while the cloud inside it bobs, so the two movements do not write
  // to the same node.
  Node& perch = parent.AddChild("Perch", plan.perch);
  Node& cloud = kit::Image(perch, "play_cloud", {0, kCloudSize.y / 2 - kCloudDepth}, kCloudSize);
  kit::Bob(cloud, {0, 6}, 1.8f);
  // A child of the cloud, so the character bobs along with it.
  screen.spineParent = cloud.AddChild("Character", {0, 10});
  // Multiplies with the scale that SetCharacterSpine gives the character: 0.42 * 0.9 = 0.378.
  screen.spineParent->SetScale(0.42f);
  return perch;
}

void AddBoard(QFGameScene& screen, Node& parent, const Plan& plan, Pieces& pieces) {
  const Vec2 foot(0, plan.board.min.y);
  pieces.floor =
      kit::Plate(parent, foot - Vec2(0, 4), {kBoardWidth, 32}, kit::kNight.WithAlpha(0.3f), 16).GetNode();
  screen.arrowHintBg =
      kit::Hidden(kit::Plate(parent, plan.board.Centre(), plan.board.Size(), kit::kNight.WithAlpha(0.4f)))
          .GetNode();
  // Takes the cloud's area as well, so that the tiles can be kept clear of the character.
  screen.StartingPoint = BuildStartingPoint(parent, plan.board, plan.cloud);
  // The board's upper right and upper left corners, from which ComputeDisappearOrder sorts the
  // tiles.
  screen.disappearPoint = parent.AddChild("WaveRight", plan.board.max);
  screen.leftDisappearPoint = parent.AddChild("WaveLeft", {plan.board.min.x, plan.board.max.y});
  BuildFingerPointer(Overlay(parent, "Pointer", kOverCharacterQueue), foot);
  screen.blockCollider = kit::Hidden(kit::Blocker(Overlay(parent, "Cover", kOverCharacterQueue))).GetNode();
}

void AddPraise(QFGameScene& screen, Node& parent, const Plan& plan) {
  Node& message = parent.AddChild("Message", {0, plan.wordY - 4});
  kit::StarBurst(message, {}, 200);
  Sprite& ribbon = kit::Image(message, "label_ribbon_red", {}, {360, 108});
  screen.charMsgSprite = ribbon;
  // The ribbon pops up in a quarter of a second and drifts up by 20 from 0.75 on, fading out over
  // the last 0.2.
  Clip praise(QFGameScene::kMessageState, 1);
  praise.Scale(ribbon, {{0, 0.4f}, {0.25f, 1, Ease::OutBack}})
      .Alpha(ribbon, {{0, 0}, {0.1f, 1}, {0.8f, 1}, {1, 0}})
      .Offset(ribbon, {{0.75f, {}}, {1, {0, 20}}});
  screen.charMsgAnimation = kit::Hidden(message.Add<Animator>().Add(praise));

  Node& combo = parent.AddChild("Combo", {0, plan.wordY - 76});
  Node& badge = combo.AddChild("Badge");
  auto& pair = badge.Add<ComboCenterAlign>();
  pair.combo = kit::FreeText(badge, {}, kit::kTitle.Sized(36).OnScenery());
  pair.combo->SetCaption("play_combo");
  screen.comboCountLabel = pair.count =
      kit::FreeText(badge, {}, kit::kTitle.Sized(52).OnScenery().In(kit::kSun.top));
  // The animator sits on the parent and moves the badge, so number and caption grow and fade as
  // one.
  Clip count(QFGameScene::kComboState, 1.6f);
  count.Scale(badge, {{0, 1.8f}, {0.25f, 1, Ease::OutBack}})
      .Alpha(badge, {{0, 0}, {0.1f, 1}, {1.3f, 1}, {1.6f, 0}});
  screen.comboCountAnim = kit::Hidden(combo.Add<Animator>().Add(count));
}

// Beside the character, where it hides neither the answers nor the tiles.
void AddMissionBanner(QFGameScene& screen, Node& parent, const Plan& plan) {
  constexpr Vec2 kSize{556, 124};
  constexpr float kCharacterRoom = 150;
  // With an edge of 360, x is 150 + 278 - 360 = 68, so the banner spans -210 to 346 and leaves the
  // 150 at the left to the character. From an edge of 428 on it is centred. Hidden, it waits 20
  // beyond the right edge.
  const Vec2 shown(std::max(0.0f, kCharacterRoom + kSize.x / 2 - plan.edge), plan.wordY - 6),
      hidden(plan.edge + kSize.x / 2 + 20, shown.y);
  Node& banner = kit::Card(parent, hidden, kSize);
  kit::Image(banner, "icon_flag", {-222, 8}, {68, 68});
  screen.missionDescLb = kit::Text(banner, {36, 8}, {430, 88}, kit::kBody.Sized(28));
  // The hidden place is the tween's start, which is why resetting or reversing it puts the banner
  // away.
  screen.missionDesc = banner.Add<TweenPosition>(hidden, shown, 0.35f);
  screen.missionDesc->With(Ease::OutCubic);
}

void AddBonusButton(QFGameScene& screen, Node& seat) {
  screen.bonusBtn = BuildBonusButton(seat, {}, ACTION(screen, OnClickBonusWordsBtn));
  Node& button = *screen.bonusBtn.node;
  Node& stars = kit::Hidden(kit::StarBurst(button, {}, 140)).GetNode();

  // The events fire in the order three, two, one, at 0, 0.3 and 0.6 seconds, so the handlers must
  // expect that order and not that of their names.
  Clip full(AnimState(E_Anim::Ingame_bonus_full), 1.2f);
  full.Scale(button, {{0, 1}, {0.2f, 1.3f, Ease::OutBack}, {0.45f, 1.3f}, {0.7f, 1}})
      .Active(stars, {{0, false}, {0.2f, true}})
      .Event(0, "OnCallbackThree")
      .Event(0.3f, "OnCallbackTwo")
      .Event(0.6f, "OnCallback");
  Clip again(AnimState(E_Anim::Ingame_bonus_overlap), 0.4f);
  again.Rotation(button, {{0, 0}, {0.08f, 16}, {0.2f, -14}, {0.3f, 8}, {0.4f, 0}});
  // On layers of their own, so that a shake never cuts a payment short.
  screen.bonusBtnAnim = button.Add<Animator>().Add(full).Add(again, 1);
  screen.bonusAnimEvent = button.Add<QFAnimationEvent>();
}

void BuildItemGivenEffect(Node& root) {
  kit::Glint(root, {});
  // The effect removes its own root when the burst stops, so the root must hold nothing else that
  // is to last.
  kit::StarBurst(root, {}).onStopped = [&root] { root.Destroy(); };
}

void AddButtons(QFGameScene& screen, Node& parent, const Plan& plan, Pieces& pieces) {
  // A seat is moved by the clips and pointed at by a tutorial; the button on it may be locked away.
  const auto seat = [&](Vec2 at, std::string tutorial) -> Node& {
    // The name is copied here and moved in the next step; the other way round the node would get
    // an emptied string.
    Node& node = parent.AddChild(tutorial, at);
    node.Add<QFTutoBtnPos>(std::move(tutorial));
    // The order in which seats are made is the order in which the buttons pop in.
    pieces.buttons.emplace_back(node);
    return node;
  };
  const auto hint = [&](Node& place, E_ItemType item, std::string lock, Action action) {
    const HintButton button = BuildHintButton(place, {}, item, std::move(action));
    // The lock goes on the button, so hiding it leaves the seat in place for clips and tutorials.
    // SetUI has these locks checked.
    screen.contentsLocks.emplace_back(button.node->Add<QFContentLock>(std::move(lock)));
    return button;
  };

  Node& bonusSeat = seat(plan.seats.bonus, "bonusword_stage");
  // Gives the bonus button a panel of its own, in a higher queue than the overlays and the dragged
  // word.
  GameEventHandler::SetPanel(kBonusButtonQueue, bonusSeat.Add<Panel>());
  AddBonusButton(screen, bonusSeat);
  screen.magnifierHint = hint(seat(plan.seats.magnifier, "spyglass_stage"), E_ItemType::Magnifying,
                              "magnifier_btn", ACTION(screen, OnClick_TileHint));
  screen.lightHint = hint(seat(plan.seats.light, "hint_stage"), E_ItemType::Light, "light_btn",
                          ACTION(screen, OnClick_AnswerHint));
  screen.shuffleHint = hint(seat(plan.seats.shuffle, "shuffle_stage"), E_ItemType::Shuffle, "shuffle_btn",
                            ACTION(screen, OnClick_Shuffle));
  screen.tutorianObj = BuildItemGivenEffect;
  // This button and the next share one spot and both start hidden. Their seats are separate, since
  // a tutorial tells them apart by name.
  screen.dictionaryBtn =
      kit::Hidden(kit::RoundButton(seat(plan.seats.dictionary, "dictionary_stage"), kit::kCream, {},
                                   "icon_book", ACTION(screen, OnClickDictionaryAD), {}, 104)
                      .node);
  screen.descHintBtn = kit::Hidden(kit::RoundButton(seat(plan.seats.dictionary, "story_stage"), kit::kCream,
                                                    {}, "icon_chat", ACTION(screen, OnClickDescHint), {}, 104)
                                       .node);
}

void AddClips(Animator& animator, const Pieces& pieces) {
  constexpr float kDropAt = 0.4f, kButtonStagger = 0.05f;
  Node& all = animator;

  Clip title(AnimState(E_Anim::Ingame_title_appear), kDropAt);
  kit::SlideIn(title, *pieces.header, {0, 40}, 0.06f);
  kit::SlideIn(title, *pieces.perch, {-120, 0}, 0.12f);
  // The event at the clip's end reaches StartDropDownBlocks, so the tiles fall once header and
  // character are in place.
  kit::FadeIn(title, *pieces.floor, 0.12f).Event(kDropAt, "OnDropCallback");

  // Long enough for the last button: six seats start at 0, 0.05 and so on up to 0.25, and 0.3 is
  // added to the time of one move.
  Clip buttons(AnimState(E_Anim::Ingame_ui_appear),
               kit::kMoveSeconds + kButtonStagger * pieces.buttons.size());
  float start = 0;
  for (Node* button : pieces.buttons) {
    // Keeps the buttons invisible through the title and the fall of the tiles, until
    // StopAppearAnim plays the clip that pops them in.
    title.Alpha(*button, {{0, 0}});
    // The exchange passes the present start time and moves it on for the next button.
    kit::PopIn(buttons, *button, std::exchange(start, start + kButtonStagger));
  }

  Clip leave(AnimState(E_Anim::ingame_ui_disappear), kit::kMoveSeconds);
  // Fades the animator's whole node, background included, and reports back once nothing is left to
  // see.
  kit::FadeOut(leave, all).Event(kit::kMoveSeconds, "OnCallback");
  animator.Add(title).Add(buttons).Add(leave);
}

}  // namespace

void BuildGameScene(Node& root) {
  const Plan plan;
  Pieces pieces;
  auto& screen = root.Add<QFGameScene>();
  root.Add<Panel>();

  Node& animated = root.AddChild("Animated");
  // Animator and event receiver share a node, so that the clips' events find their callbacks.
  screen.mainAnimator = animated.Add<Animator>();
  screen.animationEvent = animated.Add<QFAnimationEvent>();
  screen.mainGameTexture = kit::Backdrop(animated, "");
  // Lies outside the content, so the plan's scale does not shrink it, and far behind everything
  // else.
  screen.mainGameTexture->depth = -100;

  Node& content = animated.AddChild("Content", kit::ContentArea().Centre());
  content.SetScale(plan.scale);
  screen.BlankWidget = content;
  pieces.header = AddHeader(screen, content, plan);

  AddAnswers(screen, content, plan);
  pieces.perch = AddPerch(screen, content, plan);

  // Without a banner the board and its buttons move down into its place.
  Node& lower = content.AddChild("Lower");
  // Divided by the scale because this node lies inside the scaled content: the shift on screen is
  // then 0.7 of the banner's height at whatever scale.
  lower.Add<QFSetPosition_OneTarget>().position = Vec2(0, -0.7f * kit::kBannerHeight / plan.scale);
  AddBoard(screen, lower, plan, pieces);
  AddButtons(screen, lower, plan, pieces);

  // Stays outside the lower part, so the notices keep their height when the board moves down.
  Node& notices = Overlay(content, "Notices", kNoticesQueue);
  screen.PetBalloon = BuildPetBalloonPanel(notices, {plan.edge, plan.wordY - 30});
  screen.PetItemPanel = BuildPetItemPanel(notices, {-plan.edge, plan.wordY - 150});
  AddPraise(screen, notices, plan);
  AddMissionBanner(screen, notices, plan);
  // On a layer of its own, so that the bonus panel can open and close while a clip of the screen
  // plays on the main animator.
  screen.OriginPopup = BuildBonusWordsPanel(content, *screen.mainAnimator, kBonusPanelLayer);
  AddClips(*screen.mainAnimator, pieces);
}

}  // namespace palvoro
