/*
 * Checks the game manager's clock, language choice, back key and record of open screens, partly
 * through what other managers show of them. Time passes only through Wait, and preferences are
 * those of the fixture's device.
 */
#include "core/game/game_manager.h"
#include "core/popup/dialogs.h"
#include "core/popup/popup_manager.h"
#include "engine/ui/label.h"
#include "meta/quests/quest_manager.h"
#include "support/game_fixture.h"

namespace palvoro {
namespace {

using enum GameEventType;
using GameManagerTest = GameFixture;

TEST_F(GameManagerTest, TicksOnceASecondOfGameTime) {
  Game().SecondInit();
  const EventSpy& spy = Spy({ProcessOneSecond});
  Wait(3.5);
  EXPECT_EQ(spy.Count(ProcessOneSecond), 3);

  // With the scale at zero the wait adds no game time, so no tick may follow.
  Time::SetScale(0);
  Wait(2);
  EXPECT_EQ(spy.Count(ProcessOneSecond), 3);
}

TEST_F(GameManagerTest, AMinuteOfPlayEndsOnTheSixtyFirstTick) {
  Wait(60.5);
  // The count is left at 60 until the next tick, which closes the minute and is itself the first
  // of the new one.
  EXPECT_EQ(QuestManager::Instance().minCount, 60);
  Wait(1);
  EXPECT_EQ(QuestManager::Instance().minCount, 1);
}

TEST_F(GameManagerTest, TheLanguageIsTheDevicesUntilOneIsChosen) {
  device.locale = "de_DE";
  EXPECT_EQ(Game().Language(), E_Language::GERMAN);
  // Following the device stores nothing, so the language can still change with the locale.
  EXPECT_EQ(device.preferences->GetInt("Language"), 0);

  auto* dialog = PopupManager::Instance().LoadPopup_TwoButton("", "", "", "");
  auto* titled = PopupManager::Instance().LoadPopup_TwoButton("Mine", "", "", "");
  const EventSpy& spy = Spy({ChangeLanguage});
  // German is already in effect, so choosing it announces no change.
  Game().SetLanguage(E_Language::GERMAN);
  EXPECT_EQ(spy.Count(ChangeLanguage), 0);
  Game().SetLanguage(E_Language::ITALIAN);
  EXPECT_EQ(spy.Count(ChangeLanguage), 1);
  // An empty title is filled with a translated default, while a given one survives the change.
  EXPECT_EQ(dialog->nameLabel->Text(), "Avviso");
  EXPECT_EQ(titled->nameLabel->Text(), "Mine");

  // A stored number that is no language falls back to the device's.
  device.preferences->SetInt("Language", 99);
  EXPECT_EQ(Game().Language(), E_Language::GERMAN);
}

TEST_F(GameManagerTest, TheBackKeyWaitsForTheMainScene) {
  PressBack();
  EXPECT_TRUE(PopupManager::Instance().OpenPopups().empty());
}

TEST_F(GameManagerTest, ADestroyedScreenIsOffTheRecord) {
  Node& screen = MainCamera().AddChild("Skins");
  Game().SetCurrentUI(E_CurrentUI::Skin, &screen, false);
  // Passing null keeps the recorded node; only its destruction clears it.
  Game().SetCurrentUI(E_CurrentUI::Skin, nullptr, false);
  EXPECT_EQ(Game().GetCurrentGameObject(E_CurrentUI::Skin), &screen);
  screen.Destroy();
  EXPECT_EQ(Game().GetCurrentGameObject(E_CurrentUI::Skin), nullptr);
}

}  // namespace
}  // namespace palvoro
