/*
 * Runs the picture half of the prologue, from drawing the variant to handing over to the spelling
 * scenes. StartTutorial fills the labels and opens the first scene; from then on a clip's end
 * calls BtnActivate, which allows a tap, and the tap blocks further ones and moves on.
 * tutoSceneCounter selects the scene, while sceneFiveCounter counts the steps inside Times Square,
 * which stays open for several taps.
 */
#include "lobby/prologue/play_tuto_scene.h"

#include "core/effects/animation_event.h"
#include "core/game/language.h"
#include "core/sound/play_sound.h"
#include "core/tables/caption_table.h"
#include "engine/anim/animator.h"
#include "engine/base/random.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "play/story/chapter_slot_pref.h"
#include "player/user_data_manager.h"
#include "services/cloud/firebase_manager.h"
#include "services/game_service_manager.h"
#include "services/social/facebook_manager.h"

namespace palvoro {
namespace {

struct TimesSquareLine {
  std::string_view english;
  std::string_view korean;
  const char* subtitleId;
};

// Indexed by the number of travellers who have walked in, so there must be one line more than
// kEntrances has names.
constexpr TimesSquareLine kTimesSquareLines[] = {
    {"Hello, Times Square!", "안녕, 타임 스퀘어!", "caption_tutorial007"},
    {"So excited to take photos of you!", "신난다. \n이렇게 멋진 사진을 찍을 수 있다니!",
     "caption_tutorial008"},
    {"Looking for\nthe genuine beauty of the city...", "내 눈에 담고픈 이 도시만의 아름다움..",
     "caption_tutorial009"}};

constexpr Vec2 kUnderOneLine{0, -200};
constexpr Vec2 kUnderTwoLines{0, -246};

}  // namespace

E_AdsType DrawPrologueVariant(int playWeight, int skipWeight, Random& random) {
  // Weights of 3 and 1 give a remainder from 0 to 3, of which 0, 1 and 2 mean play. The 64-bit
  // type keeps the sum of two large weights from overflowing, and testing play > 0 first avoids a
  // remainder by zero.
  const uint64_t play = std::max(playWeight, 0), skip = std::max(skipWeight, 0);
  return play > 0 && random.Next() % (play + skip) < play ? E_AdsType::A_PlayTuto : E_AdsType::B_NonPlayTuto;
}

bool KXPlayTutoScene::IsKorean() { return PuzzleLanguage() == E_PuzzleLanguage::Korean; }

// An English interface gets no subtitles, nor does a Korean one with the Korean puzzle. A Korean
// interface with another puzzle does, because the story is then in English.
bool KXPlayTutoScene::NeedsSubtitles() {
  const E_Language language = InterfaceLanguage();
  return language != E_Language::EN && !(IsKorean() && language == E_Language::KR);
}

void KXPlayTutoScene::Log(const std::string& step, const std::string& detail, const std::string& funnel) {
  FacebookManager::SendFaceBookLog(E_FBLogCustomEventName::first_play, Player().tutoType, step, detail,
                                   funnel);
}

void KXPlayTutoScene::StartTutorial() {
  PlaySound(E_BGMSound::BGM_lobby_1);
  const E_AdsType variant =
      DrawPrologueVariant(GameServiceManager::RemoteInt(&VersionCheck::A_PlayTuto, 1),
                          GameServiceManager::RemoteInt(&VersionCheck::B_NonPlayTuto, 1), Rng());
  // Set before the first Log, which sends tutoType with each step.
  Player().tutoType = EnumName(variant);
  FirebaseManager::SendFireBaseLog(Player().tutoType);
  Log("", "", "10");
  if (variant == E_AdsType::B_NonPlayTuto) {
    // Ends the tutorial before any event is registered or any scene shown.
    SendGameEvent(GameEventType::Tutorial_End);
    return;
  }

  RegisterGameEvents({GameEventType::Tutorial_answerShown, GameEventType::Tutorial_GotoNextPlayScene});
  for (const auto& [label, captionId] : storyLines)
    label->SetText(DT_KX_Caption::GetCaption(captionId, IsKorean() ? E_Language::KR : E_Language::EN));
  for (Label* subtitle : subLabelArr) subtitle->SetActive(NeedsSubtitles());
  for (QFAnimationEvent* relay : animationEvent) relay->SetCallback(ACTION(*this, BtnActivate));
  skipBtn->SetActive(true);
  tutoScenesParent->SetActive(true);
  // Taps stay blocked until the first scene's intro has ended.
  AwaitTap(false);
  TutoSceneChecker();
}

void KXPlayTutoScene::TutoSceneChecker() {
  // Tapping ends at exactly size(), skipping at size() + 1; both lead to the spelling scenes.
  if (tutoSceneCounter >= tutoScenesArr.size()) {
    skipBtn->SetActive(false);
    tutoScenesParent->SetActive(false);
    playTutoSceneParent->SetActive(true);
    dictObj->SetActive(false);
    return SetPlayTutoScene();
  }
  for (size_t i = 0; i < tutoScenesArr.size(); ++i) tutoScenesArr[i]->SetActive(i == tutoSceneCounter);
  if (tutoSceneCounter == kTimesSquare) ShowTimesSquareLine();
  // The card is only shown here: set up as a screen, it would start the stage by itself.
  if (tutoSceneCounter + 1 == tutoScenesArr.size())
    if (const StageRow* first = DT_KX_StageList::GetStageTableStageInfoData(1)) chapterSlotPref->Show(*first);
}

void KXPlayTutoScene::AwaitTap(bool waiting) {
  touchToScreenScene->SetActive(waiting);
  tutoSceneBtn->SetEnabled(waiting);
}

void KXPlayTutoScene::BtnActivate() {
  AwaitTap(true);
  // Clears the bool of the walk that has just ended. During the intro the counter is still 0 and
  // there is none to clear.
  if (tutoSceneCounter == kTimesSquare && sceneFiveCounter > 0)
    timesSquareAnimator->SetBool(kEntrances[sceneFiveCounter - 1], false);
}

void KXPlayTutoScene::OnClickTutoSceneBtn() {
  // Comes first, so a quick second tap can't jump over a scene or cut off a walk.
  AwaitTap(false);
  if (tutoSceneCounter == kTimesSquare && sceneFiveCounter < kEntrances.size()) {
    timesSquareAnimator->SetBool(kEntrances[sceneFiveCounter++], true);
    ShowTimesSquareLine();
  } else {
    ++tutoSceneCounter;
    TutoSceneChecker();
  }
  Log("tuto_plolog", std::to_string(tutoSceneCounter), "11");
}

void KXPlayTutoScene::ShowTimesSquareLine() {
  const TimesSquareLine& line = kTimesSquareLines[sceneFiveCounter];
  const std::string_view text = IsKorean() ? line.korean : line.english;
  fifthSceneLb->SetText(std::string(text));
  fifthSceneSubLb->SetCaption(line.subtitleId);
  // A line break in the text means two lines, so the subtitle moves 46 further down.
  fifthSceneSubLb->GetNode().position = text.find('\n') == text.npos ? kUnderOneLine : kUnderTwoLines;
}

void KXPlayTutoScene::OnClickSkip() {
  Log("tuto_skip", "", "12");
  tutoSceneCounter = tutoScenesArr.size() + 1;
  TutoSceneChecker();
}

}  // namespace palvoro
