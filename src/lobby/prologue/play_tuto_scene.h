// The first-run prologue. Devoz and Zuzuvu's story is told in pictures that the player taps through; then the
// two meet, and each of their four sentences lacks a word that the player drags, once in every direction. The
// story is in Korean with the Korean puzzle and otherwise in English, with subtitles.
#pragma once

#include <array>

#include "core/events/game_event_handler.h"
#include "core/tables/tuning_tables.h"
#include "engine/anim/tween.h"
#include "lobby/prologue/spelling_script.h"
#include "lobby/prologue/tutorial_grid_handler.h"

namespace palvoro {

class Button;
class KXChapterSlotPref;
class Layout;
class QFAnimationEvent;
class Random;

// Draws A_PlayTuto or B_NonPlayTuto by their weights. A negative weight counts as 0, and two zeros mean B.
E_AdsType DrawPrologueVariant(int playWeight, int skipWeight, Random& random);

class KXPlayTutoScene : public GameEventHandler {
 public:
  // The picture scene in which each traveller walks in on a tap, and the bools of its animator that call
  // them.
  static constexpr size_t kTimesSquare = 5;
  static constexpr std::array kEntrances{"DevozCome", "ZuzuvuCome"};

  // A line of the story, and the caption that it is.
  struct StoryLine {
    Handle<Label> label;
    std::string captionId;
  };

  // ---- The picture scenes
  Handle<Node> tutoScenesParent;
  std::vector<Handle<Node>> tutoScenesArr;
  std::vector<Handle<QFAnimationEvent>> animationEvent;
  std::vector<StoryLine> storyLines;
  std::vector<Handle<Label>> subLabelArr;
  Handle<Animator> timesSquareAnimator;
  Handle<Label> fifthSceneLb, fifthSceneSubLb;
  Handle<KXChapterSlotPref> chapterSlotPref;
  Handle<Button> tutoSceneBtn;
  Handle<Node> touchToScreenScene;
  Handle<Node> skipBtn;

  // ---- The spelling scenes
  Handle<Node> playTutoSceneParent;
  Handle<Label> Top_Label;
  Handle<Label> msgLbTop, msgLbMiddle, msgLbBottom;
  Handle<Label> msgLbSub;       // what the dragging is for
  Handle<Label> msgLbSubLocal;  // the sentence's subtitle
  Handle<Label> glossLb;        // explains a word that the travellers made up
  Handle<Sprite> iconTooltip;   // the speech bubble's tail
  Handle<Layout> answerSlotPrefListParent;
  std::vector<Handle<KXAnswerSlotPref>> answerSlotPrefArr;
  Handle<Node> answerSlotLBListParent;  // the word, once it has been spelt
  Handle<Sprite> answerSlotSprite;
  Handle<Label> answerSlotLb;
  Handle<Node> charTexture, charTextureTwo;
  Handle<TutorialGridHandler> tutoGridHandler;
  TileList gameSlotPrefArr;
  Handle<Node> arrowObj;
  Handle<TweenPosition> tweenPosPont_ani;
  Handle<Node> tutoAnimObj;  // the hand, which that tween carries
  Handle<Node> dictObj;

  // Sends Tutorial_End when it is over: with true if it was played, and at once for a player who is spared
  // it.
  void StartTutorial();

  static bool NeedsSubtitles();

  // Centres the word on that many answer slots, for a sentence that gives it no place of its own.
  void SetAnswerSlotLbPosition(int wordCount);

  void OnClickTutoSceneBtn();
  void OnClickSkip();
  void OnClickDict();

  void OnCreate() override { skipBtn->SetActive(false); }
  void HandleGameEvent(GameEvent& ge) override;

 private:
  static bool IsKorean();
  static void Log(const std::string& step, const std::string& detail, const std::string& funnel);

  void TutoSceneChecker();
  void BtnActivate();
  void AwaitTap(bool waiting);
  void ShowTimesSquareLine();

  void SetPlayTutoScene();
  void ShowSentence(const SpellingScene& scene);
  void LayBoard(const SpellingScene& scene);
  void SetArrowPosAndRot(const SpellingScene& scene);
  void SetPointTweenPosition(const SpellingScene& scene);
  void ShowGuides(bool shown);
  void EndPlayScenes();
  Routine UntilWaitNextTuto();
  Routine FadeTextControl();

  size_t tutoSceneCounter = 0;
  size_t sceneFiveCounter = 0;  // travellers who have walked into Times Square
  size_t tutoPlaySceneCounter = 0;
};

void BuildPrologue(Node& root);
// Its two halves, each on an object that fills the screen.
void BuildPictureScenes(KXPlayTutoScene& prologue, Node& parent);
void BuildSpellingScenes(KXPlayTutoScene& prologue, Node& parent);

}  // namespace palvoro
