/*
 * Builds the node trees of a tile, a drop group, a stone shadow and the board, and fills in the
 * handles through which their components work. A tile's clips are spread over three animator
 * layers that change different nodes or properties, so a colour change can run during a movement.
 * The clip lengths and the events on the drop clip set the pace of the board's animation. The
 * board gets its grid handler here, together with the starting point and its edge markers.
 */
#include "core/effects/animation_event.h"
#include "kit/kit.h"
#include "puzzle/board/game_table_group.h"
#include "puzzle/board/grid_handler.h"
#include "puzzle/board/starting_point.h"
#include "puzzle/board/stone_shadow.h"

namespace palvoro {
namespace {

// Half a tile upwards. A tile's origin is on its upper edge, so one step down reaches its centre
// and a second reaches its floor.
constexpr Vec2 kHalfTile{0, BlockSize / 2};
// Above the tiles of every row.
constexpr int kSparkleDepth = 350;

enum TileLayer { kMotion, kColour, kPresence };

// The fall clip scales `base`, whose origin is on the floor, so the tile flattens without leaving
// the ground. The click and skill clips scale `body` about the tile's centre. All of them end at
// scale 1 and so leave nothing to undo.
void AddMotionClips(Animator& animator, Node& base, Node& body, Node& glint) {
  using enum E_Anim;
  animator
      .Add(Clip(AnimState(ingame_tile_fall), 0.3f)
               .ScaleXY(base, {{0, {1, 1}},
                               {0.06f, {1.07f, 0.86f}, Ease::OutQuad},
                               {0.17f, {0.97f, 1.05f}},
                               {0.3f, {1, 1}}})
               .Active(glint, {{0, false}, {0.06f, true}}),
           kMotion)
      .Add(Clip(AnimState(ingame_tile_click), 0.24f)
               .Scale(body, {{0, 1}, {0.06f, 0.86f, Ease::OutQuad}, {0.24f, 1, Ease::OutBack}}),
           kMotion)
      .Add(Clip(AnimState(ingame_tile_skill), 0.45f)
               .Scale(body, {{0, 1}, {0.12f, 1.22f, Ease::OutQuad}, {0.45f, 1, Ease::OutBack}})
               .Rotation(body, {{0, 0}, {0.1f, -8}, {0.24f, 6}, {0.4f, 0}}),
           kMotion);
}

// The cover with its white letter fades in as the ink letter fades out.
void AddColourClips(Animator& animator, Node& cover, Node& inkLetter) {
  using enum E_Anim;
  // The ink letter gets the complement of the cover's alpha. For the appear clip, the cover goes
  // from 0.6 to 1 while the letter goes from 0.4 to 0.
  const auto add = [&](E_Anim state, float from, float to, float seconds) {
    animator.Add(Clip(AnimState(state), seconds)
                     .Alpha(cover, {{0, from}, {seconds, to}})
                     .Alpha(inkLetter, {{0, 1 - from}, {seconds, 1 - to}}),
                 kColour);
  };
  // The idle clips hold one value from start to end and so settle the tile as plain or selected.
  add(ingame_tile_color_idle, 0, 0, 0.01f);
  add(ingame_tile_click_color_appear, 0.6f, 1, 0.04f);
  add(ingame_tile_click_color_idle, 1, 1, 0.01f);
  add(ingame_tile_click_color_disappear, 1, 0, 0.16f);
}

}  // namespace

// Main sits at the tile's centre, Base on its floor and Body at the centre again, which gives each
// clip the pivot it needs. Shaking and twisting act on Face, below the nodes that the motion clips
// scale, so the two can overlap.
void BuildGameSlotPref(Node& root) {
  constexpr kit::Lettering kLetter{64, FontWeight::Black};
  constexpr Vec2 kFaceCentre{0, 5};
  constexpr float kFaceScale = 0.95f;  // leaves a joint between neighbours

  auto& tile = root.Add<GameSlotPref>();
  root.Add<GameSlotPref_ParticleScale>();
  root.Add<BoxCollider>(Vec2(BlockSize, BlockSize), -kHalfTile);

  Node& main = root.AddChild("Main", -kHalfTile);
  Node& base = main.AddChild("Base", -kHalfTile);  // squashes towards the floor
  Node& body = base.AddChild("Body", kHalfTile);
  Node& face = body.AddChild("Face");
  Node& cover = face.AddChild("Cover");
  cover.alpha = 0;
  // This scale belongs on Face: the clips bring Body back to 1 and would wipe out a 0.95 set
  // there.
  face.SetScale(kFaceScale);
  tile.gameSlotObj = main;
  tile.slotObjForTween = face;
  tile.slot_FrontObj = kit::Image(face, "res_stone_basic");
  tile.wordLabel = kit::FreeText(face, kFaceCentre, kLetter);
  tile.slot_ClickObj = kit::Image(cover, "res_stone_choice");
  tile.clickLabel = kit::FreeText(cover, kFaceCentre, kLetter.In(kWhite));
  // Sets the depths of both pictures and both labels, so those four handles must be assigned by
  // now.
  tile.SetYPos(0);

  // Stays hidden until the fall clip switches it on after 0.06 seconds.
  auto& glint = kit::Hidden(kit::Glint(main, {30, 36}, 56));
  glint.depth = kSparkleDepth;
  tile.hintParticleObj = kit::Hidden(main.AddChild("HintSparkle"));
  kit::StarBurst(*tile.hintParticleObj, {}, 110).depth = kSparkleDepth;
  kit::Glint(*tile.hintParticleObj, {}, 170).depth = kSparkleDepth;

  tile.animator = root.Add<Animator>();
  AddMotionClips(*tile.animator, base, body, glint);
  AddColourClips(*tile.animator, cover, *tile.wordLabel);
  tile.animator->Add(
      Clip(AnimState(E_Anim::ingame_tile_disappear), 0.2f).Scale(main, {{0, 1}, {0.2f, 0, Ease::InBack}}),
      kPresence);
}

// The group falls to its resting place in 0.3 seconds, rebounds by 12 at 0.38 and lies still at
// 0.46. The tiles' own fall clips start from the landing event, not from the end of the rebound.
void BuildGameTableGroup(Node& root) {
  constexpr float kLanding = 0.3f;
  constexpr float kRest = 0.46f;

  auto& group = root.Add<KXGameTableGroup>();
  group.animEvent = root.Add<QFAnimationEvent>();
  group.localAnimation =
      root.Add<Animator>().Add(Clip(KXGameTableGroup::kDropState, kRest)
                                   .Position(root, {{0, KXGameTableGroup::kDropStart},
                                                    {kLanding, {}, Ease::InQuad},
                                                    {(kLanding + kRest) / 2, {0, 12}, Ease::OutQuad},
                                                    {kRest, {}, Ease::InQuad}})
                                   .Alpha(root, {{0, 0}, {0.15f, 1}})
                                   .Event(kLanding, ACTION(group, OnLanded))
                                   .Event(kLanding, "OnCallback")
                                   .Event(kRest, "OnCallbackDropGroup"));
}

void BuildStoneShadow(Node& root) {
  root.Add<KXStoneShadow>();
  kit::Plate(root, {0, 2}, {BlockSize - 6, 22}, kit::kNight.WithAlpha(0.34f), 8);
}

// The board's origin is the middle of the area's lower edge. An area from (0, 100) to (600, 900)
// puts it at (300, 100), with Up at (0, 800) and Left at (-300, 0) relative to it.
QFStartingPoint& BuildStartingPoint(Node& parent, Rect area, Rect keepOff) {
  const Vec2 size = area.Size(), foot(area.Centre().x, area.min.y);
  Node& board = parent.AddChild("Board", foot);
  board.Add<GridHandler>();

  Node& shadows = board.AddChild("Shadows");
  auto& start = board.AddChild("StartingPoint").Add<QFStartingPoint>();
  start.stoneShadowParent = shadows;
  start.UpPosition = board.AddChild("Up", {0, size.y});
  start.DwPosition = board.AddChild("Down");
  start.LfPosition = board.AddChild("Left", {-size.x / 2, 0});
  start.RtPosition = board.AddChild("Right", {size.x / 2, 0});
  // Moved into the board's own coordinates, like the markers above.
  start.keepOff = {keepOff.min - foot, keepOff.max - foot};
  return start;
}

}  // namespace palvoro
