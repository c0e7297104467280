// Every screen and popup, in every interface language and on the usual, the widest and the tallest shape of
// screen: no text passes its box, or comes near the screen's sides, once it has come to rest. Where a label
// shows one of many captions (a stage's topic, a story line, a chapter's name), each of them is tried in it.
#include "core/game/game_manager.h"
#include "core/game/language.h"
#include "core/popup/popup_manager.h"
#include "core/tables/caption_table.h"
#include "core/tables/loaded_table.h"
#include "engine/base/enum.h"
#include "engine/ui/inspect.h"
#include "play/story/chapter_slot_pref.h"
#include "play/story/photo_slot_pref.h"
#include "play/story/story_result.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "support/tutorial_scenario.h"

namespace palvoro {
namespace {

struct ScreenShape {
  const char* name;
  int width, height;
};

constexpr ScreenShape kFitShapes[] = {{"9x16", 720, 1280}, {"3x4", 720, 960}, {"9x20", 720, 1620}};
constexpr int kFitStage = 30;
constexpr int kFitPet = 3001;
// Long enough for a popup to spring in and a screen to slide in.
constexpr double kFitRestSeconds = 1;
// Text that comes closer than this to the screen's sides looks cut off, as a share of the screen's width.
constexpr float kSideMarginShare = 12.0f / 720;

class EveryScreenFits : public TutorialScenario,
                        public testing::WithParamInterface<std::tuple<E_Language, ScreenShape>> {
 protected:
  static E_Language Language() { return std::get<0>(GetParam()); }
  static const ScreenShape& Shape() { return std::get<1>(GetParam()); }

  std::string Where(std::string_view screen) const {
    return fmt::format("{} in {} at {}x{}", screen, LanguageCode(Language()), Shape().width, Shape().height);
  }

  // Fails on each label that passes its box or comes near the screen's sides, naming where and by how much.
  // A label that stays on screen under the next popup is told of once.
  void Look(std::string_view screen) {
    Wait(kFitRestSeconds);
    const float margin = kSideMarginShare * Shape().width;
    for (const LabelInfo& label : VisibleLabels()) {
      const float nearest = std::min(label.box.min.x, Shape().width - label.box.max.x);
      std::string fault;
      if (label.overflows)
        fault = fmt::format("overflows by {:.0f} px", label.overflowBy);
      else if (nearest < margin)
        fault = fmt::format("comes within {:.0f} px of the screen's side", nearest);
      else if (label.missingGlyphs)
        fault = fmt::format("lacks {} glyphs", label.missingGlyphs);
      if (!fault.empty() && told.insert(label.text + fault).second)
        ADD_FAILURE() << fmt::format("{}: \"{}\" {}", Where(screen), label.text, fault);
    }
    Shot(fmt::format("fits_{}_{}_{}", screen, LanguageCode(Language()), Shape().name));
  }

  // Puts each caption that the label may show into it, and fails on those that do not fit its box.
  void ExpectEachFits(const Handle<Label>& label, std::string_view screen, std::string_view prefix) {
    ASSERT_TRUE(label) << Where(screen);
    const std::string shown = label->Text();
    const auto ids = Loaded<DT_KX_Caption>().IdsStartingWith(prefix);
    EXPECT_FALSE(ids.empty()) << prefix;
    for (const std::string& id : ids) {
      label->SetText(Caption(id));
      if (label->Overflows())
        ADD_FAILURE() << fmt::format("{}: {} \"{}\" overflows by {:.0f} units", Where(screen), id,
                                     label->Text(), std::max(label->Excess().x, label->Excess().y));
    }
    label->SetText(shown);
  }

  // The first of these that a visible label belongs to.
  template <class T>
  static T* Shown() {
    for (const LabelInfo& label : VisibleLabels())
      if (T* found = label.node ? label.node->GetInParents<T>() : nullptr) return found;
    return nullptr;
  }

  // From a screen that replaced the lobby, past the offer that the lobby may make on coming back.
  void BackToLobby() {
    Back();
    WaitUntil([&] { return probe::ScreenName() == "Lobby" || HasButton("ClosePopup"); }, "the lobby");
    if (HasButton("ClosePopup")) Tap("ClosePopup");
    WaitForScreen("Lobby");
    Close();
  }

  // A screen that a lobby button opens in place of the lobby.
  void Visit(std::string_view action, std::string_view screen, std::string_view name) {
    Tap(action);
    WaitForScreen(screen);
    Look(name);
  }

  // A word found, and the screen once its letters have flown to their row.
  void PlayAWord(std::string_view name) {
    DragAnAnswer();
    Wait(kFlightSeconds);
    Look(name);
  }

  // Also the offer that the lobby may make as the shop closes.
  void Close() {
    ClosePopups();
    Wait(0.5);
    if (HasButton("ClosePopup")) Tap("ClosePopup");
    Wait(0.5);
  }

 private:
  std::set<std::string> told;  // the faults already reported
};

TEST_P(EveryScreenFits, NoTextOverflows) {
  options.locale = LanguageTag(Language());
  options.size = {Shape().width, Shape().height};
  StartInLobby(kFitStage, [&] {
    palvoro::Game().SetLanguage(Language());
    SetBalance(E_ItemType::Gold, 123456);
    Player().AddItemType(E_ItemType::DailyStar, 4, false, false);
    Player().AddSkin(E_SkinState::Pet, 1, kFitPet, true, false);
    for (int day = 1; day <= 4; ++day)
      Player().AddDailyStage(false, 2026, 3, day).clearedList = {E_DailyPuzzleDifficulty::Easy};
  });
  Look("lobby");

  // Each popup as it is built, over the lobby.
  Logic().curPetShopIdx = kFitPet;
  for (const E_PopupPrefab popup : EnumValues<E_PopupPrefab>()) {
    if (popup == E_PopupPrefab::QF_4026_0_Popup_ShopSpecial) continue;
    PopupManager::Instance().LoadPopup(popup);
    Look(Description(popup));
    PopupManager::Instance().ClosePopup_All();
    WaitUntil([] { return probe::Popups().empty(); }, "the popups to close");
  }
  WaitForScreen("Lobby");

  // And as the lobby's buttons open them, with what they show.
  Tap("OnClickButtonOne");
  WaitForPopup("Settings");
  Look("settings");
  Tap("OnClick_Language");
  Look("languages");
  Close();
  Tap("OnClickRanking");
  Look("ranking");
  Close();
  Tap("OnClickArchieveMent");
  Look("quests");
  Close();
  Tap("OnClickTheme");
  Look("themes");
  Close();
  Tap("OnClickBoneReward");
  Look("pet_offer");
  Close();
  WalkTheShop([&](const std::string& tab) { Look(tab); });
  Close();
  Tap("OnClickShare");
  Look("album");
  ASSERT_TRUE(Shown<KXPhotoSlotPref>());
  ExpectEachFits(Shown<KXPhotoSlotPref>()->subTextLb, "album", "chapter_title_");
  Close();

  Visit("OnClickGallery", "Skin", "outfits");
  Tap("OnClickPet");
  Look("pets");
  BackToLobby();
  Visit("OnClickDailyPuzzle", "Calendar", "calendar");
  Tap("OnClickDailyBtn");
  WaitForPopup("Difficulty");
  Look("difficulty");
  Close();
  BackToLobby();
  Visit("OnClickStageList", "StageList", "map");
  BackToLobby();
  Tap("OnClickPhotoShotUIBtn");
  Look("photo_booth");
  BackToLobby();

  TapPlay();
  PlayAWord("play");
  ExpectEachFits(PlayScreen().titleLb, "play", "topic_");
  ClearStage();
  WaitForResult();
  Look("result");
  Tap("OnClickNextStage");
  WaitForScreen("Chapter");
  Look("chapter");
  ASSERT_TRUE(Shown<KXChapterSlotPref>());
  ExpectEachFits(Shown<KXChapterSlotPref>()->subCaptionLb, "chapter", "chapter_title_");

  WaitForBoard();
  Tap("OnClickButtonOne");
  Tap("OnClickOneBtn");
  WaitForScreen("Lobby");
  Close();
  Tap("OnClickStory");
  PlayAWord("story_stage");
  ClearStage();
  WaitForStoryResult();
  Look("story_result");
  const Node* storyResult = palvoro::Game().GetCurrentGameObject(E_CurrentUI::GameResult);
  ASSERT_TRUE(storyResult && storyResult->Get<QFStoryResult>());
  ExpectEachFits(storyResult->Get<QFStoryResult>()->descLabel, "story_result", "story_");
  Tap("OnClickExit");
  WaitForPopup("Share");
  Look("album_photo");
}

// A new player's first minutes: the terms, the prologue's pictures and board, and the first stage's lessons.
TEST_P(EveryScreenFits, NoTextOverflowsInTheFirstMinutes) {
  constexpr int kPictures = 9;
  options.locale = LanguageTag(Language());
  options.size = {Shape().width, Shape().height};
  // The language is chosen on a first start, as the device's locale cannot choose every one.
  Start();
  WaitForPopup("Tos");
  palvoro::Game().SetLanguage(Language());
  Kill();
  Start();
  WaitForPopup("Tos");
  Look("terms");
  Tap("OnClickAgreeAll");
  WaitUntil([&] { return HasButton("OnClickSkip"); }, "the prologue");
  for (int picture = 1; picture <= kPictures; ++picture) {
    Look(fmt::format("prologue_{}", picture));
    Tap("OnClickTutoSceneBtn");
  }
  WaitUntil([&] { return HasButton("OnClickTutoSceneBtn"); }, "the chapter card");
  Look("prologue_chapter");
  Tap("OnClickTutoSceneBtn");
  WaitForBoard();
  Look("prologue_board");
  SpellPrologue();
  Look("first_stage");
}

std::string FitName(const testing::TestParamInfo<std::tuple<E_Language, ScreenShape>>& test) {
  return fmt::format("{}_{}", LanguageCode(std::get<0>(test.param)), std::get<1>(test.param).name);
}

std::vector<E_Language> InterfaceLanguages() {
  auto languages = EnumValues<E_Language>();
  std::erase(languages, E_Language::None);
  std::erase(languages, E_Language::END);
  return languages;
}

INSTANTIATE_TEST_SUITE_P(Readers, EveryScreenFits,
                         testing::Combine(testing::ValuesIn(InterfaceLanguages()),
                                          testing::ValuesIn(kFitShapes)),
                         FitName);

}  // namespace
}  // namespace palvoro
