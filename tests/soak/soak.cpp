/*
 * Plays the game in steps of looking and tapping until a condition holds. Proceed runs the loop:
 * it taps away an interruption, else tries the route, else falls back on the back key or the
 * caller's own action. ReturnToLobby is built on it. Require turns a failed expectation into an
 * exception, which also ends a loop that has taken too many steps.
 */
#include "soak/soak.h"

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "engine/ui/inspect.h"
#include "player/user_data_manager.h"

namespace palvoro {
namespace {

constexpr double kReactionSeconds = 0.4;
// Enough for the whole prologue, the longest stretch without a choice.
constexpr int kMostSteps = 600;

// What moves on from something that the player did not ask for, best first.
const std::vector<std::string_view> kInterruptions = {
    "OnClickCloseAd",      "OnClickAgreeAll", "OnClickTutoSceneBtn", "OpenDescPopup",
    "OpenDictionaryPopup", "OnClickMeetBtn",  "OnClickRankBtn",      "OnClick_ProcessNext",
    "OnClickButton1",      "OnClickOK",       "OnClickNo",           "OnClickAnyWhere"};

// Those that have a way on of their own, which the back key is not.
bool IsPartOfTheRoute(std::string_view popup) { return popup.ends_with("Passport"); }

}  // namespace

// An unset variable gives shortForm. A set one has to begin with a number, since std::stoi throws
// on other text, the empty string included.
int Soak::Knob(std::string_view name, int shortForm) {
  const char* value = std::getenv(fmt::format("PALVORO_SOAK_{}", name).c_str());
  return value ? std::stoi(value) : shortForm;
}

// The order of the actions decides, not that of the buttons. Unlike Scenario::Tap, this does not
// wait for the button to come to rest.
bool Soak::TapFirstOf(const Actions& actions) {
  const std::vector<ButtonInfo> buttons = ReachableButtons();
  for (const std::string_view action : actions) {
    const auto button = std::ranges::find(buttons, action, &ButtonInfo::action);
    if (button == buttons.end()) continue;
    Game().Tap(button->point);
    return true;
  }
  return false;
}

void Soak::Proceed(const std::function<bool()>& arrived, std::string_view where, const Actions& route,
                   const std::function<void()>& otherwise) {
  // The condition is called once a step, so it may keep a count, as ReturnToLobby's does. At 0.4 s
  // a step, 600 steps add up to 240 s of waiting.
  for (int step = 0; !arrived(); ++step) {
    Require(step < kMostSteps, fmt::format("a way to {}", where));
    if (Game().HasQuit()) Restart();
    if (!TapFirstOf(kInterruptions) && !TapFirstOf(route)) {
      const std::vector<std::string> popups = probe::Popups();
      if (!popups.empty() && !IsPartOfTheRoute(popups.back()))
        Back();
      else if (otherwise)
        otherwise();
    }
    Wait(kReactionSeconds);
  }
}

bool Soak::IsInLobby() const { return probe::Popups().empty() && HasButton("OnClickLevel"); }

void Soak::ReturnToLobby() {
  // Four calm looks in a row are needed, as the count must exceed 3; one look at anything else
  // sets it back to 0.
  int calmSteps = 0;
  // The lobby may greet the player with something a moment after it has appeared.
  const auto settled = [&] { return (calmSteps = IsInLobby() ? calmSteps + 1 : 0) > 3; };
  Proceed(settled, "the lobby", {"OnClickSkipAd", "OnClickSkip", "OnClickOneBtn", "OnClickNextStage"},
          [this] {
            if (probe::SceneName() != "MainScene")
              DragAnAnswerIfAny();
            else if (!IsInLobby())
              Back();
          });
}

// Without an answer on the board DragAnAnswer would wait and then throw, hence the look first.
void Soak::DragAnAnswerIfAny() {
  if (CanDragAnAnswer()) DragAnAnswer();
}

void Soak::Require(bool holds, std::string_view what) const {
  if (!holds) throw std::runtime_error(fmt::format("Expected {}.\n{}", what, DescribeScreen()));
}

void Soak::RequireSoundBalances() const {
  if (probe::SceneName() != "MainScene") return;
  UserDataManager& player = Player();
  Require(player.GetGold() >= 0, "no debt in gold");
  Require(std::min({player.GetMagniHint(), player.GetLightHint(), player.GetShuffleWorkHint()}) >= 0,
          "no debt in hints");
  Require(player.GetRemainStoryCount() >= 0, "no debt in story plays");
  Require(player.HadBoneReward() >= 0, "no debt in bones");
}

}  // namespace palvoro
