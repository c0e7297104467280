/*
 * Puts the top bar through screen changes, gold changes and game events, then compares what a
 * player could tap or see with what each moment allows. The fixture loads the bar afresh for a
 * test; its helpers switch the screen, list the reachable actions and grant gold. The order of
 * steps matters, since the bar's state depends on the previous screen and on animations still
 * under way, so time is moved on between checks. The last test needs no bar: it registers widgets
 * with a colour changer and follows them through a theme change.
 */
#include <gmock/gmock.h>

#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/tables/theme_table.h"
#include "engine/anim/animator.h"
#include "engine/ui/inspect.h"
#include "lobby/theme/change_obj_color.h"
#include "lobby/top_bar/common_ui.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "support/game_fixture.h"

namespace palvoro {
namespace {

using testing::UnorderedElementsAreArray;

class TopBar : public GameFixture {
 protected:
  // The base fixture goes first, because loading a screen needs the game it sets up.
  void SetUp() override {
    GameFixture::SetUp();
    bar = LoadScreen<KXCommonUI>(E_ScenePrefab::QF_6000_0_CommonUI);
    Logic().StoryMode = false;
  }
  // Each call hangs a new node under the camera as the screen's object, then waits half a second
  // so the bar can settle before it is inspected.
  void Show(E_CurrentUI screen) {
    Game().SetCurrentUI(screen, &MainCamera().AddChild("Screen"), false);
    Wait(0.5);
  }
  // Hidden or covered buttons are left out, which is why a raised blocker reads as an empty list.
  static std::vector<std::string> Buttons() {
    std::vector<std::string> actions;
    for (const ButtonInfo& button : ReachableButtons()) actions.emplace_back(button.action);
    return actions;
  }
  static void Earn(int gold) { Player().AddItemType(E_ItemType::Gold, gold, false, true); }

  Handle<KXCommonUI> bar;
};

// Goes through all 36 ordered pairs of the six cases, a case after itself included, so anything
// the earlier screen leaves behind shows up as a wrong button.
TEST_F(TopBar, ShowsTheButtonsOfEachScreenWhicheverCameBefore) {
  using enum E_CurrentUI;
  const std::string one = "OnClickButtonOne", shop = "OnClickShop", map = "OnClickStageList",
                    quests = "OnClickArchieveMent";
  struct Case {
    E_CurrentUI screen;
    int lastStage;
    std::vector<std::string> buttons;
  };
  // The main game is listed twice because its shop button depends on the last stage: missing at 2,
  // there at 3. The order within a list does not matter.
  const Case cases[] = {{Lobby, 1, {one, map, quests, shop}},
                        {MainGame, 2, {one, map, quests}},
                        {MainGame, 3, {one, map, quests, shop}},
                        {GameResult, 3, {}},
                        {StageList, 3, {one}},
                        {Skin, 3, {one, shop}}};
  for (const Case& before : cases) {
    for (const Case& now : cases) {
      for (const Case* step : {&before, &now}) {
        // The stage is set before the screen changes, so the bar already finds this case's value
        // when it picks its buttons.
        Player().SetLastStage(step->lastStage);
        Show(step->screen);
      }
      SCOPED_TRACE(EnumName(before.screen) + " to " + EnumName(now.screen));
      EXPECT_THAT(Buttons(), UnorderedElementsAreArray(now.buttons));
      // Going back is thus expected from the main game, the stage list and the skins.
      EXPECT_EQ(bar->BackEnable(), now.screen != Lobby && now.screen != GameResult);
    }
  }
}

TEST_F(TopBar, HiddenGoldComesOutBrieflyWhenItChangesAndStaysIfTheScreenWantsIt) {
  Show(E_CurrentUI::Lobby);
  Show(E_CurrentUI::GameResult);
  Earn(25);
  Wait(1);
  // One second after the change the gold is fully shown; after two it must be gone again.
  EXPECT_TRUE(bar->btnGold.node->ActiveSelf());
  EXPECT_EQ(bar->btnGold.node->alpha, 1);
  EXPECT_EQ(bar->btnGold.goldTextLb->Text(), std::to_string(Player().GetGold()));
  // The gold that comes out by itself is for reading: its shop button must not react.
  EXPECT_FALSE(Tap("OnClickShop"));
  Wait(1);
  EXPECT_FALSE(bar->btnGold.node->ActiveSelf());

  Earn(25);
  EXPECT_TRUE(bar->animator->IsPlaying("commonui_shop_gold"));
  // The screen changes while the gold is still out. The end of the brief showing must not hide
  // what the new screen wants, so the button is looked for well after that moment.
  Show(E_CurrentUI::Skin);
  Wait(2);
  EXPECT_THAT(Buttons(), testing::Contains("OnClickShop"));
}

TEST_F(TopBar, TheBlockerLiftsTwoSecondsAfterTheFirstRequest) {
  Show(E_CurrentUI::Lobby);
  for (int request = 0; request < 2; ++request) {
    // Requests go out at 0 and 0.9 seconds, and the bar is still blocked at 1.8. At 2.1 it is
    // free, though the second request is then only 1.2 seconds old: a repeat does not extend the
    // block.
    SendGameEvent(GameEventType::BlockCommonBtns, true);
    Wait(0.9);
    EXPECT_THAT(Buttons(), testing::IsEmpty());
  }
  Wait(0.3);
  EXPECT_EQ(Buttons().size(), 4u);
}

TEST_F(TopBar, TranslationIsOfferedInOtherLanguagesAndForgottenWhenHidden) {
  // In the language the game starts with, the request leaves the translate button hidden.
  SendGameEvent(GameEventType::ShowTranslate, true);
  EXPECT_FALSE(bar->transObject->ActiveSelf());

  Game().SetLanguage(E_Language::KR);
  SendGameEvent(GameEventType::ShowTranslate, true);
  EventSpy& spy = Spy({GameEventType::ChangeTranslate});
  ASSERT_TRUE(Tap("OnClickTranslate"));
  EXPECT_TRUE(spy.received.at(0).ReadBool());
  EXPECT_EQ(bar->transLabel->Text(), "EN");

  // Hiding drops the choice made by the tap, so the label is back at KR instead of staying at EN.
  SendGameEvent(GameEventType::ShowTranslate, false);
  SendGameEvent(GameEventType::ShowTranslate, true);
  EXPECT_EQ(bar->transLabel->Text(), "KR");
}

using ThemeColors = GameFixture;

TEST_F(ThemeColors, WidgetsFadeIntoANewThemeAndKeepTheirAlpha) {
  using enum KXChangeObjColor::E_ColorState;
  Node& node = MainCamera().AddChild("Screen");
  auto& colors = node.Add<KXChangeObjColor>();
  auto& icon = node.Add<ColorBox>(Vec2(), kWhite.WithAlpha(0.5f));
  auto& untouched = node.Add<ColorBox>(Vec2(), kWhite);
  // This widget is destroyed once the fade has been asked for, so the frames that follow must cope
  // with a registered widget that no longer exists.
  auto& doomed = node.AddChild("Doomed").Add<Widget>();
  auto& button = node.Add<palvoro::Button>();
  button.normal.a = 0.8f;
  colors.UpdateWidget(Icon, doomed);
  colors.UpdateWidget(Icon, icon);
  colors.UpdateWidget(Button, untouched);
  colors.buttonList.push_back(button);

  Player().SetCurThemeIdx(3);
  Logic().SetUiColorByNewTheme(true);
  doomed.GetNode().Destroy();
  const Color target = *Color::Parse(DT_KX_Themes::GetThemeIconColor());
  // The button has its new colours before a frame has run, while the widgets fade. The pressed
  // colour takes its alpha from the normal one, 0.8.
  EXPECT_EQ(button.pressed, Color::Parse(DT_KX_Themes::GetThemeBgColor())->WithAlpha(0.8f));
  // After 25 frames the green channel is halfway from 1 to the target, and after 51 it has
  // arrived. The alpha stays at 0.5 throughout.
  RunFrames(25);
  EXPECT_NEAR(icon.color.g, Lerp(1.0f, target.g, 0.5f), 0.02f);
  RunFrames(26);
  EXPECT_NEAR(icon.color.g, target.g, 0.001f);
  EXPECT_EQ(icon.color.a, 0.5f);
  EXPECT_EQ(untouched.color, kWhite);

  // Hidden, there is nothing to watch.
  node.SetActive(false);
  Player().SetCurThemeIdx(1);
  Logic().SetUiColorByNewTheme(true);
  EXPECT_EQ(icon.color, Color::Parse(DT_KX_Themes::GetThemeIconColor())->WithAlpha(0.5f));
}

}  // namespace
}  // namespace palvoro
