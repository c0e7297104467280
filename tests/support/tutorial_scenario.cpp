/*
 * Brings a player to a chosen tutorial and follows its overlay. The save is prepared before the
 * game starts, then the scenario waits for a tutorial by its condition and taps where the finger
 * points. Waits for the overlay are followed by a short pause, so that it can settle before it is
 * used.
 */
#include "support/tutorial_scenario.h"

#include "engine/runtime.h"
#include "engine/ui/inspect.h"
#include "lobby/tutorial/tutorial_guide.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "player/user_data_manager.h"

namespace palvoro {
namespace {

constexpr int kPrologueWords = 4;
constexpr double kOverlaySettleSeconds = 0.8;

}  // namespace

void TutorialScenario::StartPrologue() {
  Start();
  Tap("OnClickAgreeAll");
  WaitUntil([&] { return HasButton("OnClickSkip"); }, "the prologue");
}

void TutorialScenario::SpellPrologue() {
  for (int word = 0; word < kPrologueWords; ++word) DragAnAnswer();
  WaitForScreen("MainGame");
  WaitForBoard();
}

void TutorialScenario::StartWithUnseen(int stage, std::initializer_list<std::string_view> conditions,
                                       const std::function<void()>& prepare) {
  PrepareSave(stage, [&] {
    Player().SetFirstMainGameTuto(true);
    // Only the first row of each condition becomes unseen, and at(0) throws if a condition has no
    // row. The caller's own preparation runs last, so it can change what was set here.
    for (std::string_view condition : conditions)
      Player().UnSetTutorial(DT_KX_Tutorial::GetTutorialTableData_AboutType(condition).at(0)->idx);
    Call(prepare);
  });
  Start();
  WaitForScreen("Lobby");
  ClosePopups();
}

std::string TutorialScenario::CurrentTutorial() {
  const TutorialRow* row = TutorialManager::Instance().currentTutorialData;
  return row ? row->start_cond : "";
}

void TutorialScenario::WaitForTutorial(std::string_view condition) {
  WaitUntil([&] { return CurrentTutorial() == condition; }, fmt::format("the tutorial '{}'", condition));
  Wait(kOverlaySettleSeconds);
}

std::optional<Vec2> TutorialScenario::PointedAt() {
  // The overlay is found through its text: from each visible label the search climbs to a
  // TutorialGuide parent. A guide with no visible label therefore counts as not shown.
  for (const LabelInfo& label : VisibleLabels())
    if (const auto* guide = label.node->GetInParents<TutorialGuide>())
      return Screen::WorldToPixel(guide->spotlight->WorldPosition());
  return std::nullopt;
}

void TutorialScenario::TapWhatIsPointedAt() {
  WaitUntil([] { return PointedAt().has_value(); }, "a tutorial's finger");
  Wait(kOverlaySettleSeconds);
  // The place is read again, since the finger may have moved while settling; value() throws if it
  // has gone.
  Game().Tap(PointedAt().value());
}

}  // namespace palvoro
