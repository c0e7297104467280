// The screens that follow a stage, the album and the dictionary, in long and tall scripts on every shape of
// screen.
#include "core/popup/popup_manager.h"
#include "play/result/bp_lv_up_reward.h"
#include "player/user_data_manager.h"
#include "support/stage_scenario.h"

namespace palvoro {
namespace {

// The puzzle's language is separate from the locale of the texts: the German reader plays in
// French, and those who name no language play in English.
struct Reader {
  const char* locale;
  int stage;  // the last of a chapter
  E_PuzzleLanguage puzzle = E_PuzzleLanguage::English;
};

// 4:3, 9:16 and 9:19.5
struct Shape {
  int width, height;
};

// Five readers and three shapes make fifteen runs of the same walk through the screens.
class ResultLooks : public StageScenario, public testing::WithParamInterface<std::tuple<Reader, Shape>> {
 protected:
  static const Reader& Who() { return std::get<0>(GetParam()); }
  static const Shape& Screen() { return std::get<1>(GetParam()); }

  // The trace names the screen when a text overflows, and the locale and size keep the pictures of
  // different runs apart, as in looks_album_en_US_960x1280.
  void Look(const std::string& name) {
    SCOPED_TRACE(name);
    Wait(1);
    ExpectNoOverflow();
    Shot(fmt::format("looks_{}_{}_{}x{}", name, Who().locale, Screen().width, Screen().height));
  }
};

TEST_P(ResultLooks, NoTextOverflows) {
  options.locale = Who().locale;
  options.size = {Screen().width, Screen().height};
  // Whole-number division spreads the readers over the themes: stages 10, 60, 110, 250 and 290
  // give 0, 1, 2, 6 and 7.
  StartInLobby(
      Who().stage, [] { Player().SetCurThemeIdx(Who().stage / 40); }, Who().puzzle);
  Tap("OnClickShare");
  Look("album");
  ClosePopups();
  TapPlay();
  DragAnAnswer();
  Wait(kFlightSeconds);
  Look("play");
  Tap("OnClickDictionaryAD");
  Look("panel");
  ClosePopups();

  ClearStage();
  WaitForResult();
  Look("result");
  Tap("OnClickDictionaryBtn");
  Look("dictionary");
  Tap("OnClickClose");
  // Loaded directly, so that this popup is seen whether or not the cleared stage has earned it.
  LoadPopup<QFBPLvUpReward>(E_PopupPrefab::QF_4006_2_Popup_LevelUp)
      ->SetBtnAction({}, QFBPLvUpReward::RewardType::Time);
  Look("mission");
  Back();
  Tap("OnClickNextStage");
  WaitForScreen("Chapter");
  Look("chapter");

  // The next chapter's board has opened by itself and must be left again, as the story is entered
  // from the lobby.
  WaitForBoard();
  Tap("OnClickButtonOne");
  Tap("OnClickOneBtn");
  WaitForScreen("Lobby");
  ClosePopups();
  Tap("OnClickStory");
  ClearStage();
  WaitForStoryResult();
  Look("story");
  Tap("OnClickExit");
  Wait(1);
  Look("photo");
}

// Test names may hold only letters, digits and underscores and must not repeat. Locale and size
// together satisfy both, as in th_TH_720x1560.
std::string Name(const testing::TestParamInfo<std::tuple<Reader, Shape>>& test) {
  const Reader& reader = std::get<0>(test.param);
  const Shape& shape = std::get<1>(test.param);
  return fmt::format("{}_{}x{}", reader.locale, shape.width, shape.height);
}

INSTANTIATE_TEST_SUITE_P(
    Readers, ResultLooks,
    testing::Combine(testing::Values(Reader{"en_US", 10}, Reader{"de_DE", 60, E_PuzzleLanguage::French},
                                     Reader{"th_TH", 110}, Reader{"ko_KR", 250, E_PuzzleLanguage::Korean},
                                     Reader{"ru_RU", 290}),
                     testing::Values(Shape{960, 1280}, Shape{720, 1280}, Shape{720, 1560})),
    Name);

}  // namespace
}  // namespace palvoro
