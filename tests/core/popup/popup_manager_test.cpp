/*
 * Opens, stacks and closes popups, and checks the render queues, the back key and the record of
 * the screen beneath. Most tests get a dialog from Ask, press a button by its method name or the
 * back key, then count answers and open popups. A popup leaves the stack as soon as it starts to
 * close, but its node lives on until its clip has run. A test that outlives the dialog therefore
 * keeps a handle, not a reference.
 */
#include "core/popup/popup_manager.h"
#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/popup/dialogs.h"
#include "engine/anim/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "support/game_fixture.h"

namespace palvoro {
namespace {

using enum E_PopupPrefab;

class Popups : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The main scene is never started here, so the back key has to be switched on by hand.
    Game().EnableBackButton = true;
  }

  static PopupManager& Manager() { return PopupManager::Instance(); }
  static size_t OpenCount() { return Manager().OpenPopups().size(); }

  // Gives the popup as many panels as asked for, the root's own included, because the room it
  // takes in the render queue depends on their number.
  static QFPopup& OpenWithPanels(int count) {
    LoadManager::Instance().PrefabList.Add(QF_4027_0_Popup_Fail, [count](Node& root) {
      root.Add<QFPopup>();
      root.Add<Panel>(5);
      for (int i = 1; i < count; ++i) root.AddChild("Inner").Add<Panel>(1);
    });
    return *LoadPopup(QF_4027_0_Popup_Fail);
  }
  static int QueueOf(const Node& node) { return node.Get<Panel>()->EffectiveRenderQueue(); }

  QFPopupTwoButton& Ask() {
    auto* dialog = Manager().LoadPopup_TwoButton(
        "", "Sure?", "Yes", "No", [this] { ++yes; }, [this] { ++no; });
    // The wait lets the dialog settle, so a test begins with one that takes input.
    Wait(0.3);
    return *dialog;
  }

  int yes = 0;
  int no = 0;
};

TEST_F(Popups, StackUpwardsAndCloseRanks) {
  QFPopup &first = OpenWithPanels(1), &second = OpenWithPanels(2), &third = OpenWithPanels(1);
  EXPECT_EQ(QueueOf(first), 4000);
  // A popup takes 50 queues and one for each panel: 4000 + 51 = 4051, then 4051 + 52 = 4103 after
  // the one with two panels, and 4103 + 51 = 4154 for the next.
  EXPECT_EQ(QueueOf(second), 4051);
  EXPECT_EQ(QueueOf(*second.GetNode().Find("Inner")), 4052);
  EXPECT_EQ(QueueOf(third), 4103);
  EXPECT_EQ(Manager().RenderQ(), 4154);

  second.OnClickButton_Close(true);
  // Those above move down at the close call itself, with no frame run in between.
  EXPECT_EQ(QueueOf(third), 4051);
  EXPECT_EQ(Manager().RenderQ(), 4102);
  EXPECT_EQ(OpenWithPanels(1).Index(), 3);
}

TEST_F(Popups, ATemplateWithoutAPopupOpensNothing) {
  Handle<Node> built;
  LoadManager::Instance().PrefabList.Add(QF_4027_0_Popup_Fail, [&built](Node& node) { built = &node; });
  EXPECT_EQ(LoadPopup(QF_4027_0_Popup_Fail), nullptr);
  // The failed popup must take no room, and the node already built for it has to go.
  EXPECT_EQ(Manager().RenderQ(), 4000);
  Wait(0.1);
  EXPECT_FALSE(built) << "what was built is left behind";
}

TEST_F(Popups, TheBackKeyClosesTheLatestAndThenOffersToQuit) {
  const Handle<QFPopup> lower = Ask(), upper = Ask();
  PressBack();
  Wait(0.3);
  EXPECT_TRUE(lower && !upper);
  PressBack();
  Wait(0.3);
  // The back key closes a question without giving either answer.
  EXPECT_EQ(yes + no, 0);

  PressBack();
  Wait(0.3);
  // With no popup left, the back key only asks; the game quits on the button.
  EXPECT_FALSE(engine.QuitRequested());
  ASSERT_TRUE(Tap("OnClickButton1"));
  EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(Popups, ABackActionGoesWithItsOwner) {
  // The node is destroyed without closing the popup, so its entry and back action must go with it.
  // The next back press then finds nothing open and asks about quitting, in the first queue.
  Ask().GetNode().Destroy();
  RunFrames();
  PressBack();
  ASSERT_EQ(OpenCount(), 1u);
  EXPECT_EQ(Manager().OpenPopups()[0].prefab, QF_4000_0_Popup_OneBtn);
  EXPECT_EQ(QueueOf(*Manager().OpenPopups()[0].popup), 4000);
}

TEST_F(Popups, OneThatIsClosingTakesNoInput) {
  Game().SetCurrentUI(E_CurrentUI::Lobby, nullptr, false);
  Ask();
  QFPopupTwoButton& upper = Ask();
  // If the back key still reached the closing dialog, this would be counted in no.
  upper.SetBackBtnAction([this] { ++no; });

  ASSERT_TRUE(Tap("OnClickOneBtn"));
  EXPECT_FALSE(Tap("OnClickTwoBtn"));
  PressBack();
  upper.OnClickTwoBtn();
  upper.OnClickButton_Close(true);

  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 0);
  EXPECT_EQ(OpenCount(), 1u);
  // Two popups were opened and one closed, so one entry remains. A second close of the same dialog
  // would have taken it too.
  EXPECT_EQ(Game().BeforeUI(), std::vector{E_CurrentUI::Lobby});
}

TEST_F(Popups, OneHiddenWhileClosingIsStillTornDown) {
  const Handle<QFPopup> dialog = Ask();
  dialog->OnClickButton_Close(true);
  // A hidden node's clip no longer runs to its end, so the teardown cannot depend on that.
  dialog->SetActive(false);
  Wait(1);
  EXPECT_FALSE(dialog);
}

TEST_F(Popups, ACommonPopupCoversAndRestoresTheScreenKind) {
  using enum E_CurrentUI;
  // Over the lobby the current kind becomes None, while the shop stays current beneath the dialog.
  for (auto [under, covered] : {std::pair{Lobby, None}, {Shop, Shop}}) {
    Game().SetCurrentUI(under, nullptr, false);
    QFPopup& dialog = Ask();
    EXPECT_EQ(Game().CurrentUI(), covered);
    dialog.OnClickButton_Close(false);
    EXPECT_EQ(Game().CurrentUI(), under);
  }

  QFPopup& dialog = Ask();
  // The screen changes under the open dialog, so closing must not bring back the older kind, yet
  // its entry is still removed.
  Game().SetCurrentUI(GameResult, nullptr, false);
  dialog.OnClickButton_Close(false);
  EXPECT_EQ(Game().CurrentUI(), GameResult);
  EXPECT_TRUE(Game().BeforeUI().empty());
}

TEST_F(Popups, ClosingAllSkipsTheClips) {
  const Handle<QFPopup> dialog = Ask();
  Manager().ClosePopup_All();
  // One frame is enough, where a single close waits for its clip.
  RunFrames();
  EXPECT_FALSE(dialog);
  EXPECT_EQ(Manager().RenderQ(), 4000);
}

TEST_F(Popups, AutoRunPressesTheOneButtonOnceAndLeavesQuestionsAlone) {
  Ask();
  int pressed = 0;
  ShowNotice("Hello", [&] { ++pressed; });
  SendGameEvent(GameEventType::AutoRun);
  // The notice is already closing at the second event, so its button is not pressed again. The
  // question has two buttons and stays open.
  SendGameEvent(GameEventType::AutoRun);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(OpenCount(), 1u);
}

TEST_F(Popups, ABackActionTakesThePlaceOfClosing) {
  Ask().SetBackBtnAction([this] { ++no; });
  PressBack();
  EXPECT_EQ(no, 1);
  EXPECT_EQ(OpenCount(), 1u);
}

TEST_F(Popups, SwappingColoursMovesTheStress) {
  QFPopupTwoButton& dialog = Ask();
  dialog.SwapBtnColor();
  EXPECT_EQ(dialog.btnTwoLabel->GetNode().Parent()->Get<Sprite>()->PictureName(), "btn_go");
  EXPECT_EQ(dialog.btnTwoLabel->color, kWhite);
}

TEST_F(Popups, TheLoadingOverlaySwallowsAllInput) {
  Ask();
  Game().ShowLoading();
  // Showing the overlay is not counted, so the single HideLoading below lifts both.
  Game().ShowLoading();
  PressBack();
  EXPECT_FALSE(Tap("OnClickOneBtn"));
  EXPECT_EQ(OpenCount(), 1u);

  Game().HideLoading();
  RunFrames();
  PressBack();
  EXPECT_EQ(OpenCount(), 0u);
}

TEST_F(Popups, OneMayCloseItselfFromItsOwnDisappearClip) {
  const Handle<QFPopup> dialog = Ask();
  Animator& animator = dialog->GetNode().AddChild("Own").Add<Animator>();
  // The close call comes from an animator on the dialog's own child, so it runs inside a node that
  // is torn down with the dialog.
  animator.Add(Clip("disappear", 0.2f).Event(0.2f, ACTION(*dialog, OnClickButton_Close, true)));
  animator.Restart("disappear");
  Wait(1);
  EXPECT_FALSE(dialog);
  EXPECT_TRUE(Game().BeforeUI().empty());
}

}  // namespace
}  // namespace palvoro
