// The fixture for tests that play the real game, as a player would, through the headless driver.
//
//   TEST_F(Scenario, TheShopOpens) {
//     StartInLobby(30, [] { Player().AddItemType(E_ItemType::Gold, 500, false, false); });
//     Tap("OnClickShop");
//     WaitForScreen("Shop");
//   }
//
// Whatever waits does so in game time and, if it waits in vain, ends the test with a description of the
// screen. A test also fails if the game asked for a picture, sound, caption or the like that does not exist.
// Between steps the game's managers may be read and called directly.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "app/probe.h"
#include "driver/driver.h"
#include "player/player_enums.h"
#include "support/test_device.h"

namespace palvoro {

// The centres of the first and the last tile of a straight line that spells the word.
std::optional<std::pair<Vec2, Vec2>> FindWord(const probe::Board& board, std::string_view word);

class Scenario : public testing::Test {
 protected:
  static constexpr double kPatienceSeconds = 20;

  Scenario();
  ~Scenario() override;

  // ---- Starting and stopping. Set `options` and the settings first.

  // Overlays the default settings with this JSON object from the next start on.
  void UseSettings(std::string_view json);
  // On whatever the data folder holds; at first, nothing.
  void Start();
  // As a player who has agreed to the terms, been through the prologue and every tutorial, and is about to
  // play `stage`. `prepare` may change the save further, through the managers. Ends in the lobby, with the
  // popups that greeted the player closed.
  void StartInLobby(int stage = 1, const std::function<void()>& prepare = {},
                    E_PuzzleLanguage language = E_PuzzleLanguage::English);
  // Only writes that save, for a test that wants to watch the next Start.
  void PrepareSave(int stage = 1, const std::function<void()>& prepare = {},
                   E_PuzzleLanguage language = E_PuzzleLanguage::English);
  // The clock goes on from where it stood, so `options.now += 24h` before the next Start is a day away.
  void Quit();
  void Kill();
  void Restart();
  // Minimises the game for this long.
  void StayAway(double seconds);

  // ---- Waiting

  void Wait(double seconds) { Game().Wait(seconds); }
  void WaitUntil(const std::function<bool()>& condition, std::string_view what = "a condition",
                 double seconds = kPatienceSeconds);
  // By the name of the E_CurrentUI member. The lobby also counts while the daily reward covers it.
  void WaitForScreen(std::string_view screen);
  // Popups and labels are found by any part of their template name or text.
  void WaitForPopup(std::string_view popup);
  void WaitForPopupToClose(std::string_view popup);
  void WaitForLabel(std::string_view text);

  // ---- Looking

  bool HasPopup(std::string_view popup) const;
  bool HasLabel(std::string_view text) const;
  bool HasButton(std::string_view action) const;
  // Since the start of this run of the game.
  const std::vector<std::string>& Sounds();
  const std::vector<probe::Event>& Events();
  void ExpectNoOverflow() const;
  // Writes NAME.png into the folder that PALVORO_SHOTS names; without that variable it costs nothing.
  void Shot(std::string_view name);
  std::string DescribeScreen() const;

  // ---- Playing. A tap waits until its target can be reached and has come to rest.

  // By the name of the button's operation; `index` counts such buttons in reading order.
  void Tap(std::string_view action, size_t index = 0);
  // The topmost label with exactly this text.
  void TapLabel(std::string_view text);
  void Back() { Game().Back(); }
  // Presses the back key until no popup is left.
  void ClosePopups();
  // From the lobby, opens the shop and shows `look` each of its three tabs, by a name for it.
  void WalkTheShop(const std::function<void(const std::string&)>& look);
  // Sits out the advertisement that is showing or about to, and closes it.
  void WatchAdvertisement() { Tap("OnClickCloseAd"); }
  // Leaves a rewarded one before its end.
  void SkipAdvertisement() { Tap("OnClickSkipAd"); }
  // Says yes to the practice store.
  void ConfirmPurchase() { Tap("OnClickOneBtn"); }
  // Fills in the profile form that is showing or about to, and waits for the cloud's answer.
  void EnterProfile(const std::string& name);

  probe::Board WaitForBoard();
  // Waits until the board is ready and spells the word in a straight line.
  void DragWord(std::string_view word);
  bool CanDragAnAnswer() const;
  // Drags one answer that can be found now, and returns it.
  std::string DragAnAnswer();
  // Drags answers until none is left; what follows the last is the test's to wait for.
  void ClearStage();
  // After a normal stage's last word: gets past every reward, advertisement and dialog until the result's
  // buttons can be tapped.
  void WaitForResult();
  // Clears the stage and goes on, past whatever pops up, until the next board is ready.
  void ClearStageAndGoOn();

  Driver& Game() { return driver.value(); }

  DriverOptions options;

 private:
  void TapAtRest(const std::function<std::optional<Vec2>()>& find, const std::string& what);

  // Dismisses tutorials, advertisements and popups other than the result until the condition holds.
  void GetPastInterruptions(const std::function<bool()>& condition, std::string_view what);

  std::optional<Driver> driver;
  std::vector<std::string> sounds;
  std::vector<probe::Event> events;
};

}  // namespace palvoro
