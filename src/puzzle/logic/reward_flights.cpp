/*
 * Sends rewards flying across the puzzle screen: coins, stars, a magnifier, a bonus word and the
 * butterfly. Coins and stars are loaded hidden up front, and a coroutine then releases them one by
 * one on the timing in goldAnimController. The butterfly works differently: it sets
 * WaitUntilAnimEnd, which OpenResultPref waits on before it ends the stage.
 */
#include "core/loading/load_manager.h"
#include "engine/anim/tween.h"
#include "meta/daily/star_pref.h"
#include "play/effects/gold_pref.h"
#include "puzzle/effects/magnifier_pref.h"
#include "puzzle/effects/reward_effects.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

// A prefab that fails to load is passed over, so the list can be shorter than count; a count of
// zero or less gives an empty list.
template <class Piece>
std::vector<Handle<Piece>> LoadHidden(E_PrefabName prefab, Node& parent, int count) {
  std::vector<Handle<Piece>> pieces;
  for (int i = 0; i < count; ++i) {
    if (Piece* piece = LoadItem<Piece>(prefab, parent)) {
      piece->SetActive(false);
      pieces.push_back(piece);
    }
  }
  return pieces;
}

// Sends the pieces off one after another, for as long as the place they start from exists.
template <class Piece, class TakeOff>
Routine Launch(std::vector<Handle<Piece>> pieces, Handle<Node> start, bool hideStart, TakeOff takeOff) {
  const auto& timing = Logic().goldAnimController;
  for (size_t i = 0; i < pieces.size(); ++i) {
    // Both handles are tested on every pass, because either node may have been destroyed during
    // the wait of the pass before.
    if (!start) co_return;
    if (!pieces[i]) continue;
    pieces[i]->SetActive(true);
    pieces[i]->isLast = i + 1 == pieces.size();
    takeOff(*pieces[i], *start);
    co_await RealSeconds(timing.waitTimeBetweenGold_gAnim);
  }
  // Gives the last piece time to land before the place it started from is hidden.
  co_await RealSeconds(timing.duration_gAnim);
  if (hideStart && start) start->SetActive(false);
}

}  // namespace

void LogicManager::MovingCurveGold(Node* startObj, Node* parent, int coinCount, bool hideStartObject) {
  if (!startObj) return;
  auto coins = LoadHidden<QFGoldPref>(E_PrefabName::GoldPref, parent ? *parent : *startObj, coinCount);
  const auto takeOff = [](QFGoldPref& coin, Node& start) { coin.StartFlight(start); };
  ControlIEnumerator(Launch(std::move(coins), startObj, hideStartObject, takeOff), "StartCurveGold");
}

void LogicManager::MovingCurveStar(Node* startObj, Node* destObj, Node* parent, int coinCount,
                                   bool hideStartObject) {
  if (!startObj) return;
  auto stars = LoadHidden<QFStarPref>(E_PrefabName::StarPref, parent ? *parent : *startObj, coinCount);
  // The destination is kept as a handle and tested at each take-off, since it may disappear while
  // earlier stars are still leaving.
  const auto takeOff = [destination = Handle<Node>(destObj)](QFStarPref& star, Node& start) {
    if (destination) star.StartFlight(start, *destination);
  };
  ControlIEnumerator(Launch(std::move(stars), startObj, hideStartObject, takeOff), "StartCurveStar");
}

float LogicManager::GetMoveCurveTime(int count) const {
  // Mirrors the waits in Launch, which pauses after each piece, the last one included, and then
  // for one flight. With 5 pieces, a pause of 0.1 and a flight of 0.8 this gives 1.3 seconds.
  return count * goldAnimController.waitTimeBetweenGold_gAnim + goldAnimController.duration_gAnim;
}

void LogicManager::MovingBonuisMagnifier(Node* startObj, Node* endObj) {
  LoadManager::Instance()
      .Load_GameObject_DirectSet(E_PrefabName::BonusMagnifierPref, BonusMagnifieParentTrans)
      ->Get<KXMagnifierPref>()
      ->SetUpBonusMaginifier(startObj, endObj);
}

void LogicManager::MovingBonusWord(const std::string& text) {
  LoadManager::Instance()
      .Load_GameObject_DirectSet(E_PrefabName::BonusWordTweenPref, BonusWordStartTrans)
      ->Get<QFBonusWordTweenPref>()
      ->PlayTween(text);
}

void LogicManager::StartMovingButterFly(GameSlotPref& fromPref) {
  auto* flight = butterFlyObj ? butterFlyObj->Get<TweenTransform>() : nullptr;
  // The flag goes up only if there is both a tween to run and a place to fly to. Without a flight
  // it must be false, or OpenResultPref would wait for an animation that was not started here.
  WaitUntilAnimEnd = flight && ToTransform;
  if (!WaitUntilAnimEnd) {
    if (butterFlyObj) butterFlyObj->Destroy();
    return;
  }
  flight->from = fromPref.GetNode();
  flight->to = ToTransform;
  flight->Restart();
  if (canSlotStayList.size() > 1) savedButterFlySlotIDX = -1;
}

}  // namespace palvoro
