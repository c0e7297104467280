/*
 * Looks words up in the dictionary popup and in the panel on the puzzle board, and checks the
 * labels and the requests behind them. Tests that need a service call UseService before the game
 * starts, which sends lookups to a small server inside the fixture. Its replies repeat the
 * request's own path as the definition, so a label on screen proves what was asked. LookUp feeds
 * the popup chosen words without a puzzle being played, while the panel takes its words from the
 * answers of the current stage.
 */
#include "core/game/game_manager.h"
#include "core/popup/popup_manager.h"
#include "core/tables/caption_table.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "play/dictionary/popup_dictionary.h"
#include "play/dictionary/popup_dictionary_ad.h"
#include "puzzle/logic/logic_manager.h"
#include "support/loopback_server.h"
#include "support/stage_scenario.h"

namespace palvoro {
namespace {

class DictionaryScenario : public StageScenario {
 protected:
  // Defines every word as the path it was asked by, and "lost" not at all.
  static LoopbackServer::Reply Echo(const LoopbackServer::Request& request) {
    if (request.path.find("/lost/") != std::string::npos) return {.status = 404};
    // The reply is well-formed, so its size alone can make the lookup fail.
    if (request.path.find("/huge/") != std::string::npos)
      return {.body =
                  R"({"entries":[{"id":"huge","definitions":[")" + std::string(300'000, 'x') + R"("]}]})"};
    // The colour tag must appear as plain text, and the second entry has no part of speech, so its
    // line must do without one.
    return {.body = R"({"entries":[{"id":"head","pos":"noun","definitions":[")" + request.target +
                    R"(","[ff0000]red"]},{"id":"other","definitions":["bare"]}]})"};
  }

  void UseService() { UseSettings(fmt::format(R"({{"dictionaryUrl": "{}"}})", service.Url())); }

  // The words travel in the EnterInit event, so the popup has to be loaded before the event is
  // sent.
  static QFPopupDictionary& LookUp(std::vector<DictionaryCall> words, bool twoTitles = false) {
    auto* popup = LoadPopup<QFPopupDictionary>(E_PopupPrefab::QF_4002_0_Popup_Dictionary);
    SendGameEvent(GameEventType::EnterInit, twoTitles, InSlot{words});
    return *popup;
  }

  static QFPopupDictionaryAd& OpenPanel() {
    return *LoadPopup<QFPopupDictionaryAd>(E_PopupPrefab::QF_4002_1_Popup_DictionaryTuto);
  }

  // Looks for the path that Echo sent back, such as /en/apple/. The slashes keep a word from
  // matching a longer one that contains it.
  void WaitForPanelToDefine(size_t answer, const char* region = "en") {
    WaitForLabel(fmt::format("/{}/{}/", region, ToLower(Logic().AllAnswerList.at(answer))));
  }

  LoopbackServer service{Echo};
};

TEST_F(DictionaryScenario, AFoundWordIsDefinedWithNoServiceInEveryLanguage) {
  using enum E_PuzzleLanguage;
  for (const E_PuzzleLanguage language : {English, French, Korean}) {
    StartInLobby(3, {}, language);
    TapPlay();
    DragAnAnswer();
    Wait(kFlightSeconds);
    Tap("OnClickButton");
    WaitForLabel("1.");
    Wait(1);
    Shot("dictionary_" + EnumName(language));
    // The board must not take input while the dictionary lies over it. The drag after closing
    // shows that it does so again.
    EXPECT_FALSE(probe::CurrentBoard().ready);
    EXPECT_FALSE(HasButton("OnClickForward"));
    EXPECT_EQ(HasButton("OnClickPlayVoice"), language != Korean);
    Tap("OnClickClose");
    DragAnAnswer();
    Quit();
    std::filesystem::remove_all(options.dataDir);
  }
}

TEST_F(DictionaryScenario, RequestsNameDataSetRegionWordAndStage) {
  using enum E_PuzzleLanguage;
  // The word is sent in lower case, and a slash or question mark in it is escaped so that it stays
  // one part of the path. The French word is asked for by its English counterpart, though the
  // title still shows POMME. Korean has a path of its own.
  const struct {
    E_PuzzleLanguage puzzle;
    E_Language interface;
    const char* word;
    const char* target;
  } cases[] = {{English, E_Language::GERMAN, "Apple", "/wordapi/v1/en/apple/7/kx"},
               {English, E_Language::JAPANESE, "../a?b", "/wordapi/v1/jp/..%2Fa%3Fb/7/kx"},
               {French, E_Language::FRENCH, "POMME", "/wordapi/v1/en/apple/7/kx"},
               {Korean, E_Language::KR, "사과", "/wordapi/korea/ko/%EC%82%AC%EA%B3%BC/7/kx"}};
  UseService();
  for (const auto& each : cases) {
    StartInLobby(3, {}, each.puzzle);
    palvoro::Game().SetLanguage(each.interface);
    LookUp({{7, each.word}});
    // Numbers start again with each entry: the two definitions of the first are 1 and 2, and that
    // of the second is 1.
    WaitForLabel(fmt::format("head\n1.[noun]{}\n2.[noun][ff0000]red\n\n1.bare", each.target));
    EXPECT_TRUE(HasLabel(ToUpper(each.word)));
    Quit();
    std::filesystem::remove_all(options.dataDir);
  }
}

TEST_F(DictionaryScenario, AWordThatFailsOrCannotBeSentHasAPageThatSaysSo) {
  UseService();
  StartInLobby(3);
  for (const char* word : {"lost", "huge", ".", "..", ""}) {
    LookUp({{1, word}});
    WaitForLabel(Caption("caption307"));
    ClosePopups();
  }
  // Only "lost" and "huge" reach the server. The dots and the empty word can't stand as a part of
  // a path, so they fail without a request.
  EXPECT_EQ(service.Requests().size(), 2u);
}

TEST_F(DictionaryScenario, PagesTurnAndATranslationKeepsThePageHoweverOftenItIsPressed) {
  options.locale = "ja_JP";
  StartInLobby(3);
  auto& popup = LookUp({{1, "apple"}, {1, "pear"}, {1, "plum"}});
  popup.OnClickTranslate();
  WaitForLabel("1/3");
  EXPECT_FALSE(HasButton("OnClickBack"));
  Tap("OnClickForward");
  Wait(1);
  Shot("dictionary_pages");
  EXPECT_TRUE(HasLabel("JP"));

  // Two presses with no pause must act as one and turn the translation off. If both counted, JP
  // would be back.
  popup.OnClickTranslate();
  popup.OnClickTranslate();
  Wait(1);
  EXPECT_FALSE(HasLabel("JP"));
  EXPECT_TRUE(HasLabel("2/3"));
  EXPECT_TRUE(HasLabel("PEAR"));
  // A drag to the left turns to the next page, here from 2 to 3.
  Game().Drag({560, 560}, {200, 560});
  WaitForLabel("PLUM");
  EXPECT_FALSE(HasButton("OnClickForward"));
}

TEST_F(DictionaryScenario, TwoWordsCanShareTheTitle) {
  StartInLobby(3);
  LookUp({{1, "luma"}, {1, "vesk"}}, true);
  TapLabel("VESK");
  WaitForLabel("2/2");
  EXPECT_TRUE(HasLabel("LUMA"));
}

TEST_F(DictionaryScenario, ClosingItInThePrologueHandsTheBackKeyOn) {
  StartInLobby(3);
  Tap("OnClickButtonOne");
  WaitForPopup("Settings");
  // The flag is up only while the dictionary opens, so the popup starts as it would in the
  // prologue. The back key must then close it first and the settings beneath it next.
  palvoro::Game().isTutorialPlaying = true;
  LookUp({{1, "luma"}});
  palvoro::Game().isTutorialPlaying = false;
  for (const char* popup : {"Dictionary", "Settings"}) {
    Wait(1);
    Back();
    WaitForPopupToClose(popup);
  }
}

TEST_F(DictionaryScenario, ThePanelWrapsKeepsAnswersSecretAndAsksOnlyOnce) {
  UseService();
  StartOnStage(14);
  Tap("OnClickDictionaryAD");
  WaitForPanelToDefine(0);
  EXPECT_TRUE(HasLabel(Caption("caption220", 1, 8)));
  // The panel defines answers that are still to be found, so the headword must not give them away.
  EXPECT_FALSE(HasLabel("head"));
  const size_t count = Logic().AllAnswerList.size();
  // Left from the first answer wraps to the last, and right from there wraps back.
  Tap("OnClickLeft");
  WaitForPanelToDefine(count - 1);
  Tap("OnClickRight");
  WaitForPanelToDefine(0);
  Tap("OnClickAnswer", 1);
  WaitForPanelToDefine(1);

  Tap("OnClickClose");
  Tap("OnClickDictionaryAD");
  WaitForPanelToDefine(1);
  // One request for each answer: paging, picking and reopening use what has already been fetched.
  EXPECT_EQ(service.Requests().size(), count);
}

TEST_F(DictionaryScenario, ThePanelLooksUpWhatItLacksAfterAnInterruptionAndInTheStory) {
  UseService();
  StartOnStage(12);
  // Closed straight after opening, which cuts the first batch short. The next opening has to ask
  // for what is still lacking.
  OpenPanel().OnClickButton_Close(false);
  Tap("OnClickDictionaryAD");
  WaitForPanelToDefine(0);
  ClosePopups();

  Tap("OnClickButtonOne");
  Tap("OnClickOneBtn");
  Tap("OnClickStory");
  WaitForBoard();
  Tap("OnClickDictionaryAD");
  WaitForPanelToDefine(0);
  EXPECT_TRUE(HasLabel("1 - 1"));
}

TEST_F(DictionaryScenario, ThePanelTranslatesBetweenBatchesOnly) {
  options.locale = "ko_KR";
  UseService();
  StartOnStage(12);
  // Pressed while the first batch is under way, so it is ignored and the Korean definitions
  // arrive. The two taps in the loop then switch to English and back.
  OpenPanel().OnClickTranslate();
  WaitForPanelToDefine(0, "ko");
  EXPECT_TRUE(HasLabel("head\n"));
  for (const char* region : {"en", "ko"}) {
    Tap("OnClickTranslate");
    WaitForPanelToDefine(0, region);
  }
  // One batch for each language; the return to Korean asks nothing. Eight answers would make 16
  // requests.
  EXPECT_EQ(service.Requests().size(), 2 * Logic().AllAnswerList.size());
}

TEST_F(DictionaryScenario, AnAdvertisementUnlocksThePanelForAWhile) {
  StartOnStage(15);
  // Without a network there is no advertisement to watch, so a notice takes the place of the
  // button.
  Device().http->offline = true;
  Tap("OnClickDictionaryAD");
  WaitForLabel(Caption("caption112"));
  EXPECT_FALSE(HasButton("OnClickAD"));
  ClosePopups();
  Device().http->offline = false;

  Tap("OnClickDictionaryAD");
  Wait(1);
  Shot("panel_locked");
  EXPECT_FALSE(HasButton("OnClickRight"));
  Tap("OnClickAD");
  WatchAdvertisement();
  // Matches 09:50 to 09:59, a countdown from ten minutes that has just begun. The 600 seconds away
  // below use all of it up.
  WaitForLabel("09:5");
  Tap("OnClickRight");
  Shot("panel_open");
  ExpectNoOverflow();

  StayAway(600);
  WaitUntil([] { return !QFPopupDictionaryAd::IsEnable(); }, "the panel to lock");
  EXPECT_FALSE(HasButton("OnClickRight"));
}

}  // namespace
}  // namespace palvoro
