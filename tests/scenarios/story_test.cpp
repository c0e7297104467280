/*
 * Plays the story chapter and its photo album from the lobby, including the daily plays, the
 * advertisements that add one, and the sharing and reading aloud of a photo. StoryScenario holds
 * the steps the tests share, and StoryChapter runs the whole chapter once for each of three puzzle
 * languages. Expected texts are looked up in the game's own tables, so a test compares the screen
 * with the caption for the stage and not with fixed wording.
 */
#include "core/popup/popup_manager.h"
#include "core/speech/text_to_speech.h"
#include "core/tables/caption_table.h"
#include "core/tables/stage_tables.h"
#include "core/time/time_utils.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "play/story/photo_slot_pref.h"
#include "play/story/popup_share.h"
#include "player/user_data_manager.h"
#include "support/stage_scenario.h"

namespace palvoro {
namespace {

class StoryScenario : public StageScenario {
 protected:
  // The stage's row in chapter 1 holds the key of its caption. Without a language the result has
  // to match what is on the screen, whichever language is being played.
  static std::string StoryLine(int stage, E_Language language = E_Language::None) {
    return DT_KX_Caption::GetCaption(DT_KX_Storymode::GetStageTableStageInfoData(1, stage)->result_hint,
                                     language);
  }

  // SkipStoryStages(2) makes stage 3 the current one, so the photos of stages 1 and 2 are
  // unlocked.
  static void SkipStoryStages(int count) {
    Player().GetCurStoryStage(1);
    Player().SetCurStoryStage(1, count + 1, true);
  }

  // Needs the board of that stage to be up already, and ends on the result screen, from which the
  // next stage can be started.
  void ClearStoryStage(int stage) {
    ClearStage();
    WaitForStoryResult();
    WaitForScreen("GameResult");
    Wait(1);
    EXPECT_TRUE(HasLabel(StoryLine(stage)));
    ExpectNoOverflow();
  }

  void OpenFirstPhoto() {
    Tap("OnClickShare");
    Tap("OnClickSlot");
    // The share button belongs to the big photo and not to the album, so the tests use it as the
    // sign that a photo is open.
    WaitUntil([&] { return HasButton("OnClick_Share"); }, "the big photo");
  }

  long TimesHeard(const char* sound) { return std::ranges::count(Sounds(), sound); }
};

class StoryChapter : public StoryScenario, public testing::WithParamInterface<E_PuzzleLanguage> {};

TEST_P(StoryChapter, IsPlayedOverTwoDaysAndEndsUpInTheAlbum) {
  const std::string language = EnumName(GetParam());
  StartInLobby(2, {}, GetParam());
  Tap("OnClickStory");
  DragAnAnswer();
  Wait(2);
  Shot("story_stage_" + language);
  for (int stage = 1; stage <= 3; ++stage) {
    ClearStoryStage(stage);
    // Three plays a day: 2/3 is left after the first stage, 0/3 after the third.
    EXPECT_TRUE(HasLabel(fmt::format("{}/3", 3 - stage)));
    if (stage < 3) Tap("OnClickNextStory");
  }

  Shot("story_result_" + language);
  EXPECT_FALSE(HasButton("OnClickNextStory"));
  Tap("OnClickAD");
  // An advertisement that is broken off must not add a play. The one watched to its end below
  // makes it 1/3.
  SkipAdvertisement();
  EXPECT_EQ(Player().GetRemainStoryCount(), 0);
  Tap("OnClickAD");
  WatchAdvertisement();
  WaitForLabel("1/3");
  Tap("OnClickNextStory");
  ClearStoryStage(4);

  const DateTime now = TimeUtils::NOW();
  // Stays away until ten minutes past midnight. From 20:00 that is 14400 + 600 seconds.
  StayAway(now.Date().AddDays(1).SecondsSince(now) + 600);
  // The return may or may not bring an advertisement, so either sign ends the wait. If the exit
  // button is covered, the advertisement is watched first.
  WaitUntil([&] { return HasLabel("3/3") || HasButton("OnClickCloseAd"); }, "the new day");
  if (!HasButton("OnClickExit")) WatchAdvertisement();
  // Ten minutes and a few seconds into the day, the countdown to the next one stands at 23:49.
  WaitForLabel("23:49:");
  for (int stage = 5; stage <= 6; ++stage) {
    Tap("OnClickNextStory");
    ClearStoryStage(stage);
  }

  // The chapter ends with its sixth stage, so no seventh is announced and leaving leads to the
  // album.
  EXPECT_FALSE(HasLabel("1-7"));
  Tap("OnClickExit");
  WaitForPopup("Share");
  Wait(2);
  Shot("album_finished_" + language);
  for (int stage = 1; stage <= 6; ++stage) EXPECT_TRUE(HasLabel(StoryLine(stage))) << stage;
  EXPECT_FALSE(HasButton("OnClickEnterStory"));
  EXPECT_EQ(HasButton("OnClickPlayVoice"), GetParam() != E_PuzzleLanguage::Korean);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, StoryChapter,
                         testing::Values(E_PuzzleLanguage::English, E_PuzzleLanguage::French,
                                         E_PuzzleLanguage::Korean),
                         [](const auto& test) { return EnumName(test.param); });

TEST_F(StoryScenario, APhotoUnlocksOnlyOnceItsStageIsClearedAndBackLeavesStepByStep) {
  StartInLobby(11);
  Tap("OnClickShare");
  WaitForLabel(Caption("caption117", 11));
  // Tap counts slots from 0, so this is the second photo, whose stage has not been cleared.
  Tap("OnClickSlot", 1);
  EXPECT_FALSE(HasButton("OnClick_Share"));
  Shot("album");
  ExpectNoOverflow();

  Tap("OnClickSlot", 0);
  WaitForLabel("1-1");
  Back();
  Wait(1);
  EXPECT_TRUE(HasPopup("Share"));
  EXPECT_FALSE(HasButton("OnClick_Share"));
  Tap("OnClickButtonOne");
  WaitForPopupToClose("Share");
  TapPlay();
}

TEST_F(StoryScenario, ATutorialCanOpenTheFirstPhoto) {
  StartInLobby(3);
  Tap("OnClickShare");
  WaitForPopup("Share");
  // The cast throws if the popup opened last is not the album, hence the wait for it first.
  // GetPhotoSlotPref counts from 1, unlike Tap.
  auto& album = dynamic_cast<KXPopupShare&>(*PopupManager::Instance().OpenPopups().back().popup);
  album.GetPhotoSlotPref(1)->DepthUpForTutorial();
  album.OnClickTutoBigPanel();
  WaitForLabel("1-1");
}

TEST_F(StoryScenario, TheAlbumSellsAPlayAndLeadsIntoTheStoryAndBack) {
  StartInLobby(2, [] { SkipStoryStages(2); });
  while (Player().GetRemainStoryCount() > 0) Player().UseStoryCount();
  // With no plays left, the story button leads to the album instead of a board.
  Tap("OnClickStory");
  WaitForLabel("1-3");
  Wait(2);
  Shot("album_no_plays");
  EXPECT_FALSE(HasButton("OnClickEnterStory"));
  Tap("OnClickAD");
  WatchAdvertisement();
  Tap("OnClickEnterStory");
  WaitForBoard();
  EXPECT_EQ(probe::ScreenName(), "MainGame");
  ClearStoryStage(3);

  Back();
  WaitForLabel("1-4");
  ClosePopups();
  TapPlay();
}

TEST_F(StoryScenario, LinesFadeInOnceAndCanBeReadInEnglish) {
  options.locale = "fr_FR";
  StartInLobby(2, [] { SkipStoryStages(2); });
  OpenFirstPhoto();
  Tap("OnClickTranslate");
  Wait(2);
  EXPECT_TRUE(HasLabel(StoryLine(2, E_Language::EN)));
  // Stage 3 is not cleared yet, so its line must stay hidden in translation too.
  EXPECT_FALSE(HasLabel(StoryLine(3, E_Language::EN)));

  Back();
  Tap("OnClickSlot");
  WaitForLabel(StoryLine(2, E_Language::FRENCH));
  // The photo has been opened twice by now, but its opening sound belongs to the first time.
  EXPECT_EQ(TimesHeard("chapter_01"), 1);
}

TEST_F(StoryScenario, ThePhotoIsSharedFromTheCacheAndItsLinesAreSpoken) {
  StartInLobby(4);
  OpenFirstPhoto();
  Tap("OnClick_Share");
  WaitUntil([] { return std::filesystem::exists(Device().paths.cache / "shared img.png"); },
            "the shared file");
  EXPECT_EQ(TimesHeard("camera_01"), 1);

  const auto& speech = KXTextToSpeech::Instance();
  // Leaving comes second because it closes the photo, and the voice button with it. Both ways must
  // silence the voice at once, as there is no wait before the check.
  for (const bool stopsByLeaving : {false, true}) {
    Tap("OnClickPlayVoice");
    Wait(1);
    EXPECT_TRUE(speech.isDialogPlaying());
    stopsByLeaving ? Back() : Tap("OnClickPlayVoice");
    EXPECT_FALSE(speech.isDialogPlaying());
  }
}

}  // namespace
}  // namespace palvoro
