/*
 * Sends a loaded copy of a tile's letter along a bent path and tells the caller when it lands.
 * Each FlyLetter call needs one target; FlightTargets works out a list of them in tile order, its
 * slot version by turning slots into places for the other.
 */
#include "puzzle/effects/letter_flight.h"

#include "core/events/game_event_subject.h"
#include "core/loading/load_manager.h"
#include "engine/anim/tween.h"
#include "engine/base/strings.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "lobby/tutorial/tutorial_manager.h"

namespace palvoro {
namespace {

constexpr float kFlightSeconds = 0.9f;
// A landed letter bridges the moment until its word is shown.
constexpr float kLingerSeconds = 0.16f;

// In world units: a target high on the screen is approached from well below.
constexpr float kHighTarget = 0.4f;
constexpr float kDeepSwing = 0.3f;
constexpr float kShallowSwing = 0.05f;

// A start right of the target bends the path to the right, one left of it to the left. From x =
// 0.5 to a target at (0.2, 0.6) with sway 0.05 the bend point is (0.25, 0.3).
Vec2 BendPoint(Vec2 start, const LetterFlight& flight) {
  const Vec2 target = flight.target;
  const int side = (start.x > target.x) - (start.x < target.x);
  return target + Vec2(side * flight.sway, target.y > kHighTarget ? -kDeepSwing : -kShallowSwing);
}

}  // namespace

void FlyLetter(GameSlotPref& tile, LetterFlight flight, Callback onLanded) {
  Node& letter = *LoadItem(E_PrefabName::WordTweenPref, tile);
  // Must precede the move, whose bend point is worked out from the letter's world position.
  letter.position = tile.gameSlotObj->position;
  letter.GetInChildren<Label>(Inactive::Include)->SetText(tile.Word());
  letter.GetInChildren<Sprite>(Inactive::Include)->SetPicture(tile.slot_ClickObj->GetPicture());

  ScaleTo(letter, {flight.endScale, flight.endScale}, kFlightSeconds).With(Ease::OutQuart);
  MoveAlong(letter, {BendPoint(letter.WorldPosition(), flight), flight.target}, kFlightSeconds)
      .With(Ease::OutQuart)
      .Then([&letter, onLanded = std::move(onLanded)] {
        // Unloading waits for the fade, so `onLanded` runs while the letter is still on screen.
        FadeTo(letter, 0, kLingerSeconds).With(Ease::InQuart).Then([&letter] { UnloadObject(letter); });
        Call(onLanded);
      });
}

void OnBonusLetterLanded() {
  SendGameEvent(GameEventType::UpdateAnswerBonus);
  auto& tutorials = TutorialManager::Instance();
  if (tutorials.TutorialOn()) tutorials.CheckTutorial("bonusword_stage", "", -1, true);
}

// A used place is erased from this function's own copy: tiles A, B, A with two places for A get
// the first A, the origin and the second A.
std::vector<Vec2> FlightTargets(const TileList& tiles, std::vector<LetterPlace> places) {
  std::vector<Vec2> targets;
  for (const auto& tile : tiles) {
    const auto place = std::ranges::find(places, tile->Word(), &LetterPlace::letter);
    targets.push_back(place == places.end() ? Vec2{} : place->position);
    if (place != places.end()) places.erase(place);
  }
  return targets;
}

std::vector<Vec2> FlightTargets(const TileList& tiles, const std::vector<Handle<KXAnswerSlotPref>>& slots) {
  std::vector<LetterPlace> places;
  // Letters are compared exactly, hence the upper case; null slots add no place.
  for (const KXAnswerSlotPref* slot : slots)
    if (slot) places.push_back({ToUpper(slot->word), slot->GetNode().WorldPosition()});
  return FlightTargets(tiles, std::move(places));
}

}  // namespace palvoro
