// The prologue's second half, in which the player drags the four words.
#include "core/fitting/resolution.h"
#include "core/popup/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/strings.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "lobby/prologue/play_tuto_scene.h"
#include "play/dictionary/popup_dictionary.h"

namespace palvoro {
namespace {

constexpr float kTextTwinkleSeconds = 1;
constexpr float kTwinkleFadeSeconds = 0.25f;
constexpr float kTwinkleLowAlpha = 0.55f;  // the instruction stays readable
constexpr float kBetweenScenesSeconds = 1;

constexpr Color kDevozColor = Color::Rgb(0x0E6AEA);
constexpr Color kZuzuvuColor = Color::Rgb(0xFF373D);
constexpr float kDevozTailX = -28, kZuzuvuTailX = -18;

constexpr float kTilePitch = 100;
constexpr float kColumnOffset = 118;
constexpr float kRowY = -246;
constexpr float kArrowDistance = 110;

// Decides both where a row starts and on which side of a column the arrow stands, so the two
// always switch together.
bool IsNarrowScreen() { return QFResolution::Resolution() == E_QFResolution::AspectRatio_21_9vs9; }

// The table follows the order of E_Direction (Down, Up, Right, Left) with y pointing up.
// Reordering the enum would break it without a compile error, and kDegrees in SetArrowPosAndRot as
// well.
Vec2 UnitVector(E_Direction direction) {
  constexpr Vec2 kVectors[] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};
  return kVectors[static_cast<int>(direction)];
}

// A column stands across from its speaker; a row lies below them both.
Vec2 BoardPlace(const SpellingScene& scene, float speakerY) {
  if (scene.IsColumn()) return {scene.devozSpeaks ? kColumnOffset : -kColumnOffset, speakerY};
  if (IsNarrowScreen()) return {-134, kRowY};
  // The place is that of the leftmost tile, as a row grows rightwards from x 0. LUMA's four tiles
  // stand at -118, -18, 82 and 182.
  return {scene.devozSpeaks ? -118 : -154, kRowY};
}

E_Direction ArrowSide(E_Direction drag) {
  using enum E_Direction;
  if (drag == Right) return Up;
  if (drag == Left) return Down;
  // For a column this is the outer edge on ordinary screens and the inner one on narrow screens.
  // Down has its column on the right, so its arrow stands Right, or Left when narrow; Up is the
  // mirror image.
  return (drag == Down) == IsNarrowScreen() ? Left : Right;
}

// Tall screens hold the hand a little aside.
Vec2 HandOffset(size_t scene) {
  // The third and fourth scenes, whose words lie in a row, share the last offset.
  const auto pick = [&](Vec2 first, Vec2 second, Vec2 rest) {
    return scene == 0 ? first : scene == 1 ? second : rest;
  };
  switch (QFResolution::Resolution()) {
    case E_QFResolution::AspectRatio_18_5vs9: return pick({-36, 0}, {28, 0}, {28, 48});
    case E_QFResolution::AspectRatio_18vs9: return pick({-30, 0}, {30, 0}, {30, 48});
    case E_QFResolution::AspectRatio_19_5vs9: return pick({-48, 0}, {24, 0}, {24, 50});
    default: return {};
  }
}

// The face of the tile on which the drag begins, or else of the one on which it ends.
Node& DragEndFace(const TileList& tiles, const SpellingScene& scene, bool beginning) {
  // Tile 0 is the leftmost or the lowest, so a reversed word begins on its last tile. DEVOZ is
  // dragged down from tile 4 at the top to tile 0 at the bottom.
  return *tiles[beginning == scene.IsReversed() ? LetterCount(scene.word) - 1 : 0]->gameSlotObj;
}

}  // namespace

void KXPlayTutoScene::HandleGameEvent(GameEvent& ge) {
  // The board sends this once for each letter that lands, so the branch runs several times in a
  // scene. The first landing already uncovers the whole word and takes the guides away.
  if (ge.eventType == GameEventType::Tutorial_answerShown) {
    answerSlotLBListParent->SetActive(true);
    ShowGuides(false);
  } else {
    // Whatever is not a landing counts as the end of a scene, so registering for a further event
    // type would skip scenes here. The counter moves on before the pause, and SetPlayTutoScene
    // reads it afterwards.
    ++tutoPlaySceneCounter;
    StartRoutine(UntilWaitNextTuto());
  }
}

// The pause leaves the completed sentence on view before the next scene replaces it, or before the
// prologue's spelling half ends.
Routine KXPlayTutoScene::UntilWaitNextTuto() {
  co_await RealSeconds(kBetweenScenesSeconds);
  SetPlayTutoScene();
}

void KXPlayTutoScene::SetPlayTutoScene() {
  const auto script = SpellingScript(IsKorean());
  const size_t number = tutoPlaySceneCounter;
  // The counter reaches the script's size after the last word, so this check both ends the scenes
  // and keeps the index below in range.
  if (number >= script.size()) return EndPlayScenes();

  const SpellingScene& scene = script[number];
  SoundManager::Instance().PlaySound_BGM();
  Top_Label->SetCaption(scene.instructionId);
  // Started once, because the loop lives on through the later scenes and a second one would fade
  // the same label. The caption has to be set before this, as the loop stops when it finds the
  // label empty.
  if (number == 0) StartRoutine(FadeTextControl());
  msgLbSub->SetActive(number + 1 < script.size());
  Log(std::string("tuto_") + scene.word, std::to_string(number), "13");

  ShowSentence(scene);
  // The board comes before the arrow and the pointer, since both take their places from the world
  // positions of the tiles laid here.
  LayBoard(scene);
  ShowGuides(true);
  SetArrowPosAndRot(scene);
  SetPointTweenPosition(scene);
  tutoAnimObj->position = HandOffset(number);
}

void KXPlayTutoScene::ShowSentence(const SpellingScene& scene) {
  charTexture->SetActive(scene.devozSpeaks);
  charTextureTwo->SetActive(!scene.devozSpeaks);
  iconTooltip->GetNode().position.x = scene.devozSpeaks ? kDevozTailX : kZuzuvuTailX;
  iconTooltip->flipX = !scene.devozSpeaks;

  msgLbTop->SetText(scene.lines[0]);
  msgLbMiddle->SetText(scene.lines[1]);
  msgLbBottom->SetText(scene.lines[2]);
  msgLbSubLocal->SetActive(NeedsSubtitles());
  msgLbSubLocal->SetCaption(scene.subtitleId);
  glossLb->SetActive(scene.glossId != nullptr);
  if (scene.glossId) glossLb->SetCaption(scene.glossId);

  // The finished word stays hidden until the first letter lands, but its text, width and colour
  // are prepared now so that showing it takes one switch.
  answerSlotLBListParent->SetActive(false);
  answerSlotLBListParent->position = scene.wordPosition;
  answerSlotLb->SetText(scene.word);
  answerSlotSprite->size.x = scene.wordWidth;
  answerSlotSprite->color = scene.devozSpeaks ? kDevozColor : kZuzuvuColor;
  answerSlotPrefListParent->GetNode().position = scene.slotsPosition;
}

void KXPlayTutoScene::SetAnswerSlotLbPosition(int wordCount) {
  const Node& first = *answerSlotPrefArr.front();
  const Node& last = *answerSlotPrefArr.at(wordCount - 1);
  answerSlotLBListParent->SetWorldPosition((first.WorldPosition() + last.WorldPosition()) / 2);
}

// Reuses the same tiles and slots for each scene. The word may have no more letters than there are
// tiles, because the ranges given to SetUpGrid at the end are cut by its length.
void KXPlayTutoScene::LayBoard(const SpellingScene& scene) {
  const std::u32string letters = ToLetters(scene.word);
  const int length = static_cast<int>(letters.size());
  // Runs over the whole array rather than the word, so that leftovers go dark: after ZUZUVU with
  // six letters, LUMA switches tiles 4 and 5 off.
  for (int i = 0; i < std::ssize(gameSlotPrefArr); ++i) {
    GameSlotPref& tile = *gameSlotPrefArr[i];
    KXAnswerSlotPref& slot = *answerSlotPrefArr[i];
    tile.SetActive(i < length);
    slot.SetActive(i < length);
    if (i >= length) continue;

    // The tiles of a reversed word are filled from its end. For DEVOZ tile 0, the lowest, gets Z
    // and tile 4 gets D, while the answer slots below keep the reading order.
    tile.SetWord(letters[scene.IsReversed() ? length - 1 - i : i]);
    tile.SetTileBG(scene.devozSpeaks ? "res_stone_blue" : "res_stone_basic");
    tile.xPos = scene.IsColumn() ? 0 : i;
    tile.SetYPos(scene.IsColumn() ? i : 0);
    // A column is centred on the board's origin, which BoardPlace puts at the speaker's height:
    // five letters stand from y -200 to 200. A row starts at the origin instead.
    tile.GetNode().position = (scene.IsColumn() ? Vec2(0, i - (length - 1) / 2.0f) : Vec2(i, 0)) * kTilePitch;
    tile.StartSlotPrefAnim(E_Anim::ingame_tile_fall);
    slot.SetUpSlotPref(ToUtf8(letters[i]), true, scene.word);
  }
  SendGameEvent(GameEventType::AnswerSlotPrefAppear);
  // Waits for the loop to finish, when exactly the slots of this word are active.
  answerSlotPrefListParent->Reposition();

  tutoGridHandler->GetNode().position =
      BoardPlace(scene, (scene.devozSpeaks ? charTexture : charTextureTwo)->position.y);
  tutoGridHandler->answer = scene.word;
  // SetUpGrid reads the cell and the letter of each tile, so the loop above must have set them.
  // Both ranges are cut to the word, as the board ends the scene once it has counted one landing
  // per slot.
  tutoGridHandler->SetUpGrid({gameSlotPrefArr.begin(), gameSlotPrefArr.begin() + length},
                             {answerSlotPrefArr.begin(), answerSlotPrefArr.begin() + length});
}

// Beside the far end of the word, pointing the way of the drag.
void KXPlayTutoScene::SetArrowPosAndRot(const SpellingScene& scene) {
  constexpr float kDegrees[] = {0, 180, 90, 270};
  // Measured from the face of the last tile: 110 to the side and half a tile onward. Dragging
  // right gives (50, 110), and dragging down on an ordinary screen gives (110, -50).
  const Vec2 offset =
      UnitVector(ArrowSide(scene.drag)) * kArrowDistance + UnitVector(scene.drag) * (kTilePitch / 2);
  arrowObj->SetWorldPosition(DragEndFace(gameSlotPrefArr, scene, false).ToWorld(offset));
  arrowObj->rotation = kDegrees[static_cast<int>(scene.drag)];
}

// The tiles and the pointer hang from different parents, so both ends of the sweep are converted
// into the space of the pointer's parent. The restart makes the hand set out from the new first
// letter.
void KXPlayTutoScene::SetPointTweenPosition(const SpellingScene& scene) {
  const Node& space = *tweenPosPont_ani->GetNode().Parent();
  tweenPosPont_ani->from = space.ToLocal(DragEndFace(gameSlotPrefArr, scene, true).WorldPosition());
  tweenPosPont_ani->to = space.ToLocal(DragEndFace(gameSlotPrefArr, scene, false).WorldPosition());
  tweenPosPont_ani->Restart();
}

void KXPlayTutoScene::ShowGuides(bool shown) {
  arrowObj->SetActive(shown);
  tweenPosPont_ani->SetActive(shown);
}

// Swings the instruction between full and 0.55 alpha, changing direction once a second. It has no
// other stop than an empty label, which EndPlayScenes provides.
Routine KXPlayTutoScene::FadeTextControl() {
  for (bool shown = true; !Top_Label->Text().empty(); shown = !shown) {
    FadeTo(*Top_Label, shown ? 1 : kTwinkleLowAlpha, kTwinkleFadeSeconds);
    co_await RealSeconds(kTextTwinkleSeconds);
  }
}

void KXPlayTutoScene::EndPlayScenes() {
  Top_Label->SetText("");
  // The player may have left the dictionary open over the last scene.
  if (QFPopupDictionary::Exists()) QFPopupDictionary::Instance().OnClickClose();
  dictObj->SetActive(false);
  ShowGuides(false);
  SendGameEvent(GameEventType::Tutorial_End, true);
}

void KXPlayTutoScene::OnClickDict() {
  Log("tuto_dic", "", "14");
  LoadPopup(E_PopupPrefab::QF_4002_0_Popup_Dictionary);
  // These are the words of the third and fourth English scenes, the two that also carry a gloss.
  SendGameEvent(GameEventType::EnterInit, false,
                InSlot{std::vector<DictionaryCall>{{1, "luma"}, {1, "vesk"}}});
}

}  // namespace palvoro
