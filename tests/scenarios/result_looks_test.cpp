// The screens that follow a stage, the album and the dictionary, in long and tall scripts on every shape of
// screen.
#include "core/popup/popup_manager.h"
#include "play/result/bp_lv_up_reward.h"
#include "player/user_data_manager.h"
#include "support/stage_scenario.h"

namespace palvoro {
namespace {

struct Reader {
  const char* locale;
  int height;
  int stage;  // the last of a chapter
};

class ResultLooks : public StageScenario, public testing::WithParamInterface<Reader> {
 protected:
  void Look(const std::string& name) {
    SCOPED_TRACE(name);
    Wait(1);
    ExpectNoOverflow();
    Shot(fmt::format("looks_{}_{}", name, GetParam().locale));
  }
};

TEST_P(ResultLooks, NoTextOverflows) {
  options.locale = GetParam().locale;
  options.size = {720, GetParam().height};
  StartInLobby(GetParam().stage, [] { Player().SetCurThemeIdx(GetParam().stage / 40); });
  Tap("OnClickShare");
  Look("album");
  ClosePopups();
  TapPlay();
  Tap("OnClickDictionaryAD");
  Look("panel");
  ClosePopups();

  ClearStage();
  WaitForResult();
  Look("result");
  Tap("OnClickDictionaryBtn");
  Look("dictionary");
  Tap("OnClickClose");
  LoadPopup<QFBPLvUpReward>(E_PopupPrefab::QF_4006_2_Popup_LevelUp)
      ->SetBtnAction({}, QFBPLvUpReward::RewardType::Time);
  Look("mission");
  Back();
  Tap("OnClickNextStage");
  WaitForScreen("Chapter");
  Look("chapter");

  WaitForBoard();
  Tap("OnClickButtonOne");
  Tap("OnClickOneBtn");
  WaitForScreen("Lobby");
  ClosePopups();
  Tap("OnClickStory");
  ClearStage();
  WaitUntil([&] { return HasButton("OnClickExit") || HasButton("OnClickCloseAd"); }, "the story's result");
  if (!HasButton("OnClickExit")) WatchAdvertisement();
  Look("story");
  Tap("OnClickExit");
  Wait(1);
  Look("photo");
}

INSTANTIATE_TEST_SUITE_P(Readers, ResultLooks,
                         testing::Values(Reader{"en_US", 1280, 10}, Reader{"de_DE", 960, 60},
                                         Reader{"th_TH", 1560, 110}, Reader{"ko_KR", 1280, 250},
                                         Reader{"ru_RU", 960, 290}),
                         [](const auto& test) { return std::string(test.param.locale); });

}  // namespace
}  // namespace palvoro
