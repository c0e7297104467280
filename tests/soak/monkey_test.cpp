// A monkey plays in rounds, each on a new save and fixed by its seed. Wherever it leaves off, the game must
// come to rest in a sound state, from which the lobby can be reached and a stage played.
//
// PALVORO_SOAK_SEED is the first round's seed, PALVORO_SOAK_ROUNDS their number, and PALVORO_SOAK_INPUTS the
// length of each. PALVORO_LOG=debug tells every input as it is made.
#include <fmt/core.h>

#include <deque>

#include "core/popup/popup_manager.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "lobby/lobby/lobby.h"
#include "lobby/stage_map/stage_list.h"
#include "meta/daily/calender.h"
#include "meta/skins/skin.h"
#include "platform/log.h"
#include "play/screen/game_scene.h"
#include "play/story/story_result.h"
#include "player/user_data_manager.h"
#include "soak/soak.h"

namespace palvoro {
namespace {

// Where a round's player begins. A stage above 0 has PrepareSave write a save at that stage before
// the game starts, with this gold and puzzle language. At stage 0 no save is made, and the gold
// and language of the row go unread.
struct Outset {
  int stage;  // 0 for an empty folder
  int gold;
  E_PuzzleLanguage language = E_PuzzleLanguage::English;
};

// A round takes the row at its seed modulo the six rows: seed 1 starts at stage 9, seed 5 at stage
// 299, and seed 6 wraps round to the empty folder. Adding a row changes what a known seed plays.
constexpr Outset kOutsets[] = {{0, 0},
                               {9, 0},
                               {20, 3000},
                               {50, 200, E_PuzzleLanguage::Korean},
                               {130, 50000, E_PuzzleLanguage::French},
                               {299, 900}};
// 720 by 1280 stands here twice, so it is drawn two times in five.
constexpr Vec2 kWindows[] = {{720, 1280}, {720, 960}, {720, 1560}, {720, 1280}, {540, 960}};

// Counted within a round, which is also checked after its last input: 300 inputs are checked after
// 125, 250 and 300.
constexpr int kInputsBetweenChecks = 125;
constexpr size_t kInputsRemembered = 16;
constexpr double kRestSeconds = 4;
constexpr double kSecondsPerDay = 24 * 60 * 60;

// Adds up the live instances over the whole list of types, so two different screens count as much
// as two of one kind. The list may not be empty, as a fold over + has no value for that.
template <class... Screens>
size_t CountShowing() {
  return (UiRoot().GetAllInChildren<Screens>().size() + ...);
}

class Monkey : public Soak {
 protected:
  // A failed requirement arrives as an exception and ends only this round: it is reported with the
  // seed and the trail, and the next seed still gets its turn. The game is killed before its data
  // folder is removed.
  void PlayRound(int seed, int inputs) {
    fmt::print("Seed {}\n", seed);
    std::fflush(stdout);
    try {
      SetOut(seed);
      for (int made = 1; made <= inputs; ++made) {
        MakeAnInput();
        if (made % kInputsBetweenChecks == 0 || made == inputs) CheckTheWayHome();
      }
    } catch (const std::exception& failure) {
      ADD_FAILURE() << "Seed " << seed << ": " << failure.what() << "\nlast inputs:\n  "
                    << Join({trail.begin(), trail.end()}, "\n  ");
      Shot(fmt::format("monkey_{}", seed));
    }
    EXPECT_THAT(TakeMissingReports(), testing::IsEmpty()) << "Seed " << seed;
    Kill();
    std::filesystem::remove_all(options.dataDir);
  }

 private:
  // An input and its share of the rolls.
  struct Habit {
    int weight;
    void (Monkey::*act)();
  };

  void SetOut(int seed) {
    // The dice are seeded before anything is drawn, the window included, so that the seed alone
    // decides the round.
    dice = Random(seed);
    trail.clear();
    options = {};
    options.dataDir = NewTempFolder();
    options.seed = seed;
    options.size = Pick(kWindows);
    const Outset& outset = kOutsets[seed % std::size(kOutsets)];
    if (outset.stage > 0) {
      PrepareSave(
          outset.stage, [&] { Player().AddItemType(E_ItemType::Gold, outset.gold, true, false); },
          outset.language);
    }
    Start();
  }

  void MakeAnInput() {
    // The weights add up to 100, the bound of the roll below. With a smaller sum, a high roll
    // would walk off the end of the table, so a weight raised here must be taken from another.
    static constexpr Habit kHabits[] = {{44, &Monkey::TapAButton},       {6, &Monkey::TapAButtonTwice},
                                        {6, &Monkey::TapAnywhere},       {7, &Monkey::DragAnywhere},
                                        {18, &Monkey::SpellAnswers},     {9, &Monkey::PressBack},
                                        {3, &Monkey::PressBackMidTouch}, {2, &Monkey::TypeSomething},
                                        {3, &Monkey::LookAway},          {2, &Monkey::FlipTheNetwork}};
    static constexpr double kHesitations[] = {0, 0, 0.05, 0.1, 0.2, 0.3, 0.3, 0.5, 0.8, 1.5};

    const Habit* habit = kHabits;
    // Each habit passed over takes its weight off the roll: 47 is not below 44, becomes 3, and 3
    // is below 6, which gives TapAButtonTwice.
    for (int roll = dice.Range(0, 100); roll >= habit->weight; ++habit) roll -= habit->weight;
    (this->*habit->act)();
    Wait(Pick(kHesitations));
    RequireSoundBalances();
    CheckThePopups();
    // Some inputs can end the game, and the next one needs it running.
    if (Game().HasQuit()) Restart();
  }

  void TapAButton() {
    if (const auto button = PickAButton("tap")) Game().Tap(*button);
  }

  void TapAButtonTwice() {
    const auto button = PickAButton("tap twice");
    if (!button) return;
    Game().Tap(*button);
    Wait(dice.Range(0.0f, 0.2f));
    // The same point again, whatever the first tap has put there in the meantime.
    Game().Tap(*button);
  }

  void PressBackMidTouch() {
    const auto button = PickAButton("back while holding");
    // PickAPoint runs even when a button was found, so its two draws are always spent. Making it
    // conditional would change the rest of each seed's play. Without a button nothing is noted in
    // the trail.
    Game().Down(button.value_or(PickAPoint()));
    Back();
    Game().Up();
  }

  void TapAnywhere() {
    const Vec2 point = PickAPoint();
    Note(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
    Game().Tap(point);
  }

  // On a board it joins two tiles, which now and then makes a wrong word or a bonus word.
  void DragAnywhere() {
    const std::vector<probe::Tile> tiles = probe::CurrentBoard().tiles;
    // Both ends are drawn independently, so they can be the same tile.
    const Vec2 from = tiles.empty() ? PickAPoint() : Pick(tiles).point;
    const Vec2 to = tiles.empty() ? PickAPoint() : Pick(tiles).point;
    Note(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    Game().Drag(from, to);
  }

  // Several in a row, or it would hardly ever see a stage's end.
  void SpellAnswers() {
    // Away from a board that takes words, the turn goes to a button instead of being lost.
    if (!CanDragAnAnswer()) return TapAButton();
    for (int words = dice.Range(1, 9); words > 0 && CanDragAnAnswer(); --words) {
      Note("spell an answer");
      DragAnAnswer();
      // The pause comes only between words. After the last one the method returns at once, so the
      // next input can fall into whatever that word has set off.
      if (words > 1 && !probe::CurrentBoard().unfound.empty()) Wait(1);
    }
  }

  void PressBack() {
    Note("back");
    Back();
  }

  void TypeSomething() {
    static constexpr const char* kTexts[] = {"Ada", "Bo", "[ff0000]{0}/..", "여행", " "};
    Note("type");
    Game().Type(Pick(kTexts));
  }

  void LookAway() {
    // One time in ten the game is killed and started on the same folder, without the notice that
    // going away would give it.
    if (dice.Range(0, 10) == 0) {
      Note("kill and start again");
      Kill();
      return Start();
    }
    static constexpr double kAbsences[] = {1, 30, 3600, kSecondsPerDay, kSecondsPerDay, 27 * kSecondsPerDay};
    const double seconds = Pick(kAbsences);
    Note(fmt::format("away for {} s", seconds));
    StayAway(seconds);
  }

  void FlipTheNetwork() {
    // A draw, not a toggle: offline one time in three, whatever it was before. The state lasts
    // until the next draw or the next check of the way home.
    const bool offline = dice.Range(0, 3) == 0;
    Note(offline ? "offline" : "online");
    Device().SetOffline(offline);
  }

  // By operation first, so that a list's fifty slots do not crowd out its one close button.
  std::optional<Vec2> PickAButton(std::string_view purpose) {
    // With fifty slots that share one action and a single close button, each action is drawn half
    // the time. The map is sorted by action, so the draw does not hang on the order in which the
    // actions were found.
    std::map<std::string, std::vector<Vec2>> points;
    for (const ButtonInfo& button : ReachableButtons()) points[button.action].push_back(button.point);
    if (points.empty()) return std::nullopt;
    const auto& [action, places] = Pick(points);
    Note(fmt::format("{} {}", purpose, action));
    return Pick(places);
  }

  Vec2 PickAPoint() { return {dice.Range(0.0f, options.size->x), dice.Range(0.0f, options.size->y)}; }

  // Steps with an iterator rather than an index, so that it serves the map of buttons as well as
  // arrays. The choices must not be empty; callers see to that first.
  template <class Range>
  auto Pick(const Range& choices) -> decltype(*std::begin(choices)) {
    return *std::next(std::begin(choices), dice.Range(0, static_cast<int>(std::size(choices))));
  }

  void Note(std::string_view input) {
    // The screen and popups are those before the input takes effect. Seconds wrap at 1000, so
    // 1234.5 is told as 234.50.
    trail.push_back(fmt::format("{:.2f} s: {} (on {} {})", std::fmod(Time::Real(), 1000), input,
                                probe::ScreenName(), Join(probe::Popups(), " ")));
    LogDebug(trail.back());
    if (trail.size() > kInputsRemembered) trail.pop_front();
  }

  void CheckThePopups() const {
    if (!PopupManager::Exists()) return;
    using enum E_PopupPrefab;
    const auto open = PopupManager::Instance().OpenPopups();
    // Only the two prefabs named here may be open more than once. Any other must be found exactly
    // once in the list, which is itself.
    for (const auto& [prefab, index, popup] : open) {
      const bool mayPileUp = prefab == QF_4000_0_Popup_OneBtn || prefab == QF_4001_1_Popup_CommonReward;
      Require(mayPileUp || std::ranges::count(open, prefab, &PopupManager::OpenPopup::prefab) == 1,
              "each popup once");
      const std::string screen = probe::ScreenName();
      // The cast lets popups of other types through on any screen.
      Require(!dynamic_cast<QFCommonUIPopup*>(popup.Get()) || screen == "None" || screen == "Shop" ||
                  screen == "Theme" || screen == "Share",
              "no screen to change under a popup");
    }
  }

  void CheckTheWayHome() {
    Note("come to rest");
    Wait(kRestSeconds);
    // Looked at before the network comes back and before anything is tapped, so that it judges the
    // state the monkey left.
    if (probe::SceneName() == "MainScene") CheckTheScreenAtRest();
    Device().SetOffline(false);
    ReturnToLobby();
    Note("check the lobby");
    CheckTheScreenAtRest();
    Require(probe::ScreenName() == "Lobby", "the lobby to be the current screen");
    WaitUntil([this] { return HasButton("OnClickButtonOne") && HasButton("OnClickShop"); }, "the top bar");
    // Half the time the check goes on into a stage, and the inputs that follow start from its
    // board instead of the lobby.
    if (dice.Range(0, 2) == 0) Proceed([this] { return CanDragAnAnswer(); }, "a stage", {"OnClickLevel"});
  }

  void CheckTheScreenAtRest() {
    // None at all is allowed too, as between scenes.
    Require(CountShowing<QFLobby, QFGameScene, QFStageList, KXCalender, KXSkin, QFStoryResult>() <= 1,
            "one screen at a time");
    // A board that nothing covers takes words.
    const auto isBoardIdle = [this] {
      // Describes the fault, a bare board that refuses words, and the wait is for its absence. A
      // screen without the shuffle button, or with a popup open, therefore passes at once.
      return probe::Popups().empty() && HasButton("OnClick_Shuffle") && !CanDragAnAnswer();
    };
    WaitUntil(std::not_fn(isBoardIdle), "the board to take words");
  }

  Random dice{0};
  std::deque<std::string> trail;
};

TEST_F(Monkey, NeverStrandsThePlayer) {
  // As many rounds as outsets by default, so that consecutive seeds visit each outset once.
  const int first = Knob("SEED", 1), rounds = Knob("ROUNDS", std::size(kOutsets));
  const int inputs = Knob("INPUTS", kInputsBetweenChecks);
  for (int seed = first; seed < first + rounds; ++seed) PlayRound(seed, inputs);
}

}  // namespace
}  // namespace palvoro
