/*
 * Plays the whole game through a headless driver, looking at the screen through probes and acting
 * by taps, drags and the back key. Start creates the driver from the options, and Kill destroys it
 * but carries the clock over to the next run, which finds the same data folder. Nearly all waiting
 * goes through WaitUntil, which runs frames until a condition holds or throws with a description
 * of the screen. Taps build on it by way of TapAtRest, and the stage helpers by way of
 * GetPastInterruptions.
 */
#include "support/scenario.h"

#include <fmt/core.h>
#include "support/test_framework.h"

#include "core/tables/guidance_tables.h"
#include "engine/base/strings.h"
#include "engine/ui/inspect.h"
#include "platform/log.h"
#include "player/user_data_manager.h"

namespace palvoro {
namespace {

constexpr double kSettleSeconds = 1;
// Listing the screen costs far more than a frame does, so a tap looks only this often.
constexpr double kGlanceSeconds = 0.05;
// In pixels between glances: more than a button that pulses, less than one that slides in.
constexpr float kRestingDrift = 3;
constexpr int kMostPopups = 10;
constexpr int kTutorialGroups[] = {1, 2};

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Heights are rounded before sorting so that a fraction of a pixel does not split a row: points at
// heights 99.8 and 100.3 both count as 100, and x then orders them.
std::vector<Vec2> ButtonPoints(std::string_view action) {
  std::vector<Vec2> points;
  for (const ButtonInfo& button : ReachableButtons()) {
    if (button.action == action) points.push_back(button.point);
  }
  std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(std::lround(point.y), point.x); });
  return points;
}

// Gives the first unfound word that lies in a straight line now, or nothing if the board is not
// ready. Words that cannot be spelt yet are passed over.
std::optional<std::string> FindableAnswer(const probe::Board& board) {
  const auto answer =
      std::ranges::find_if(board.unfound, [&](auto& word) { return FindWord(board, word).has_value(); });
  return board.ready && answer != board.unfound.end() ? std::optional(*answer) : std::nullopt;
}

// Changes the managers only; PrepareSave writes the result to disk. For stage 30 it marks stages 1
// to 29 as cleared, and for stage 1 none.
void MakeSeasonedPlayer(int stage, E_PuzzleLanguage language) {
  UserDataManager& player = Player();
  SharedDataManager::Instance().SetPuzzleLanguage(language);
  player.FollowPuzzleLanguage();
  player.AgreeTos();
  player.SetIsTutorialEnd(true);
  for (int group : kTutorialGroups) {
    for (const TutorialRow* step : DT_KX_Tutorial::GetTutorialTableData_ByGidx(group))
      player.SetClearTutorial(step->idx);
  }
  for (int cleared = 1; cleared < stage; ++cleared) player.SetClearStageList(cleared);
  player.SetLastStage(stage);
  player.setStage(stage);
}

}  // namespace

// Tries each tile as the start and walks along its row or column, both ways but never diagonally.
// A gap between tiles ends the walk. Case is ignored, and the first match wins if the word can be
// spelt in several places.
std::optional<std::pair<Vec2, Vec2>> FindWord(const probe::Board& board, std::string_view word) {
  std::map<std::pair<int, int>, const probe::Tile*> tiles;
  for (const probe::Tile& tile : board.tiles) tiles[{tile.row, tile.col}] = &tile;
  const std::string wanted = ToUpper(word);
  for (const probe::Tile& first : board.tiles) {
    for (const auto& [up, right] : {std::pair(0, 1), {0, -1}, {1, 0}, {-1, 0}}) {
      std::string spelt;
      for (int row = first.row, col = first.col; tiles.contains({row, col}); row += up, col += right) {
        const probe::Tile& last = *tiles[{row, col}];
        spelt += ToUpper(last.letter);
        if (spelt == wanted) return std::pair(first.point, last.point);
        // Gives up on a direction as soon as the letters stop being a beginning of the word: for
        // CAT, a C followed by an O ends the walk at CO.
        if (!wanted.starts_with(spelt)) break;
      }
    }
  }
  return std::nullopt;
}

// A new folder for each scenario keeps saves apart. Reports from before are dropped, so that the
// destructor judges this test alone.
Scenario::Scenario() {
  options.dataDir = NewTempFolder();
  TakeMissingReports();
}

Scenario::~Scenario() { EXPECT_THAT(TakeMissingReports(), testing::IsEmpty()); }

void Scenario::UseSettings(std::string_view json) {
  options.settingsFile = NewTempFolder() / "settings.json";
  platform::WriteFile(options.settingsFile, json);
}

// Replaces a driver that is still held, but without carrying its clock over as Kill does. The
// sounds and events gathered so far belong to the earlier run and are forgotten.
void Scenario::Start() {
  driver.emplace(options);
  sounds.clear();
  events.clear();
}

void Scenario::PrepareSave(int stage, const std::function<void()>& prepare, E_PuzzleLanguage language) {
  Start();
  // The terms hold a new player at the title, with the tables read and the save made.
  WaitForPopup("Tos");
  Wait(kSettleSeconds);
  // The caller's changes come after the standard ones, so they can override them, and before the
  // two saves, so they are written.
  MakeSeasonedPlayer(stage, language);
  if (prepare) prepare();
  Player().SaveUserData();
  SharedDataManager::Instance().SaveSharedData();
  Kill();
}

// Takes two runs of the game: the first writes the save and is killed, the second starts from it.
void Scenario::StartInLobby(int stage, const std::function<void()>& prepare, E_PuzzleLanguage language) {
  PrepareSave(stage, prepare, language);
  Start();
  WaitForScreen("Lobby");
  ClosePopups();
}

void Scenario::Quit() {
  Game().Quit();
  Kill();
}

// The clock has to be read before the driver goes. From here until the next Start, Game() throws
// because there is no driver.
void Scenario::Kill() {
  options.now = Device().clock->UtcNow();
  driver.reset();
}

void Scenario::Restart() {
  Quit();
  Start();
}

void Scenario::StayAway(double seconds) {
  Game().Pause();
  Wait(seconds);
  Game().Resume();
}

// The condition is tested before the first frame, so one that already holds costs no time. It is
// also tested before the quit and deadline checks, so success in the last frame still counts.
// Conditions may themselves run frames, as those of TapAtRest and GetPastInterruptions do.
void Scenario::WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
  const double deadline = Device().clock->RealSeconds() + seconds;
  while (!condition()) {
    if (Game().HasQuit() || Device().clock->RealSeconds() > deadline) {
      throw std::runtime_error(fmt::format("Waited in vain for {}.\n{}", what, DescribeScreen()));
    }
    Game().Frame();
  }
}

void Scenario::WaitForScreen(std::string_view screen) {
  WaitUntil([&] { return probe::ScreenName() == screen || (screen == "Lobby" && HasPopup("DayReward")); },
            fmt::format("the screen {}", screen));
}

void Scenario::WaitForPopup(std::string_view popup) {
  WaitUntil([&] { return HasPopup(popup); }, fmt::format("the popup {}", popup));
}

void Scenario::WaitForPopupToClose(std::string_view popup) {
  WaitUntil([&] { return !HasPopup(popup); }, fmt::format("the popup {} to close", popup));
}

void Scenario::WaitForLabel(std::string_view text) {
  WaitUntil([&] { return HasLabel(text); }, fmt::format("the text '{}'", text));
}

bool Scenario::HasPopup(std::string_view popup) const {
  return std::ranges::any_of(probe::Popups(), [&](const std::string& name) { return Contains(name, popup); });
}

bool Scenario::HasLabel(std::string_view text) const {
  return std::ranges::any_of(VisibleLabels(),
                             [&](const LabelInfo& label) { return Contains(label.text, text); });
}

bool Scenario::HasButton(std::string_view action) const { return !ButtonPoints(action).empty(); }

// Taking the sounds empties the probe's list, so they are added to those taken earlier. Each call
// thus returns the whole run so far, and a reference kept from an earlier call sees the additions.
const std::vector<std::string>& Scenario::Sounds() {
  std::ranges::move(probe::TakeSounds(), std::back_inserter(sounds));
  return sounds;
}

const std::vector<probe::Event>& Scenario::Events() {
  std::ranges::move(probe::TakeEvents(), std::back_inserter(events));
  return events;
}

void Scenario::ExpectNoOverflow() const {
  for (const LabelInfo& label : VisibleLabels()) {
    EXPECT_FALSE(label.overflows) << label.text;
    EXPECT_EQ(label.missingGlyphs, 0) << label.text;
  }
}

void Scenario::Shot(std::string_view name) {
  if (const char* folder = std::getenv("PALVORO_SHOTS")) {
    EXPECT_TRUE(Game().Shot(fmt::format("{}/{}.png", folder, name)));
  }
}

std::string Scenario::DescribeScreen() const {
  std::vector<std::string> labels, buttons;
  std::ranges::transform(VisibleLabels(), std::back_inserter(labels), &LabelInfo::text);
  std::ranges::transform(ReachableButtons(), std::back_inserter(buttons), &ButtonInfo::action);
  const probe::Board board = probe::CurrentBoard();
  return fmt::format(
      "screen: {} in {}\npopups: {}\nbuttons: {}\nlabels: {}\nboard: {} tiles, {}, unfound: {}",
      probe::ScreenName(), probe::SceneName(), Join(probe::Popups(), ", "), Join(buttons, ", "),
      Join(labels, " | "), board.tiles.size(), board.ready ? "ready" : "not ready",
      Join(board.unfound, ", "));
}

void Scenario::TapAtRest(const std::function<std::optional<Vec2>()>& find, const std::string& what) {
  std::optional<Vec2> point;
  WaitUntil(
      [&] {
        // Two glances in a row must find the target less than 3 pixels apart. With x at 100, 140
        // and 141, the first pair differs by 40 and the second by 1, so the tap goes to 141. A
        // glance that finds nothing starts the comparison afresh.
        Wait(kGlanceSeconds);
        const auto before = std::exchange(point, find());
        return before && point && (*point - *before).Length() < kRestingDrift;
      },
      what);
  Game().Tap(*point);
}

void Scenario::Tap(std::string_view action, size_t index) {
  TapAtRest(
      [&] {
        const auto points = ButtonPoints(action);
        // An index beyond the buttons present counts as not found, so the tap waits for more of
        // them to appear.
        return index < points.size() ? std::optional(points[index]) : std::nullopt;
      },
      fmt::format("the button {}", action));
}

void Scenario::TapLabel(std::string_view text) {
  TapAtRest(
      [&] {
        std::optional<Vec2> topmost;
        for (const LabelInfo& label : VisibleLabels()) {
          if (label.text == text) topmost = label.box.Centre();
        }
        return topmost;
      },
      fmt::format("the text '{}'", text));
}

// Each look follows its tap with no wait in between, so a look that needs the tab to settle has to
// wait itself.
void Scenario::WalkTheShop(const std::function<void(const std::string&)>& look) {
  Tap("OnClickShop");
  WaitForScreen("Shop");
  look("shop_specials");
  Tap("OnClickBundleBtn");
  look("shop_bundles");
  Tap("OnClickCoinBtn");
  look("shop_coins");
}

// The first wait gives late popups time to appear. At most 10 presses are made, a second apart; if
// popups remain after that, the last wait throws once its patience runs out.
void Scenario::ClosePopups() {
  Wait(kSettleSeconds);
  for (int presses = 0; presses < kMostPopups && !probe::Popups().empty(); ++presses) {
    Back();
    Wait(kSettleSeconds);
  }
  WaitUntil([] { return probe::Popups().empty(); }, "the back key to close the popups");
}

void Scenario::EnterProfile(const std::string& name) {
  WaitUntil([&] { return HasButton("Dismiss"); }, "the profile form");
  Game().Type(name);
  Tap("OnClickSignIn");
  Wait(kSettleSeconds);
}

probe::Board Scenario::WaitForBoard() {
  WaitUntil([] { return probe::CurrentBoard().ready; }, "the board to be ready");
  return probe::CurrentBoard();
}

void Scenario::DragWord(std::string_view word) {
  // The board is read afresh once it is ready, so the points belong to the tiles as they lie now.
  const auto line = FindWord(WaitForBoard(), word);
  if (!line) throw std::runtime_error(fmt::format("{} is not on the board.\n{}", word, DescribeScreen()));
  Game().Drag(line->first, line->second);
}

bool Scenario::CanDragAnAnswer() const { return FindableAnswer(probe::CurrentBoard()).has_value(); }

std::string Scenario::DragAnAnswer() {
  std::optional<std::string> answer;
  // The answer is stored by the condition itself, so the word that ended the wait is the one that
  // is dragged.
  WaitUntil([&] { return (answer = FindableAnswer(probe::CurrentBoard())).has_value(); },
            "an answer on the board");
  DragWord(*answer);
  return *answer;
}

void Scenario::ClearStage() {
  for (size_t left = WaitForBoard().unfound.size(); left > 0; --left) {
    const std::string answer = DragAnAnswer();
    // Without this wait the next round could find the same word still unfound and drag it again.
    // With three words left, it waits for fewer than 3, then 2, then 1. Popups are not dealt with
    // here; ClearStageAndGoOn does that.
    WaitUntil([&] { return probe::CurrentBoard().unfound.size() < left; }, answer + " to count");
  }
}

void Scenario::GetPastInterruptions(const std::function<bool()>& condition, std::string_view what) {
  constexpr double kLookSeconds = 0.5;
  WaitUntil(
      [&] {
        Wait(kLookSeconds);
        // A tutorial may lie over a screen that already meets the condition, so it has to go
        // first.
        const bool inTutorial = HasButton("OnClick_ProcessNext");
        if (!inTutorial && condition()) return true;
        const auto popups = probe::Popups();
        // An advertisement is closed by its own button, so it is looked for before the back key is
        // tried. A Passport popup on top is left alone, unless a tutorial is showing.
        if (HasButton("OnClickCloseAd")) {
          WatchAdvertisement();
        } else if (inTutorial || (!popups.empty() && !Contains(popups.back(), "Passport"))) {
          Back();
        }
        return false;
      },
      what, 3 * kPatienceSeconds);
}

void Scenario::WaitForResult() {
  GetPastInterruptions([&] { return HasButton("OnClickNextStage"); }, "the result's buttons");
}

void Scenario::ClearStageAndGoOn() {
  // A tutorial may come between any two words.
  const auto isOver = [&] { return HasButton("OnClickNextStage"); };
  // Each round ends with either an answer to drag or the result, so isOver is asked again before
  // dragging.
  while (!isOver()) {
    GetPastInterruptions(
        [&] { return isOver() || (probe::Popups().empty() && FindableAnswer(probe::CurrentBoard())); },
        "an answer or the result");
    if (!isOver()) DragAnAnswer();
  }
  Tap("OnClickNextStage");
  GetPastInterruptions([] { return probe::Popups().empty() && probe::CurrentBoard().ready; },
                       "the next board");
}

}  // namespace palvoro
