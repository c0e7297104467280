/*
 * Finishes three kinds of flight, each in an OnFinishedTween that removes the effect's node and
 * passes the result on through game events, the player's data or the shared logic object. The
 * bonus word also starts its own movement in PlayTween, while the UFO must be given its tiles by
 * SetData before its flight ends.
 */
#include "puzzle/effects/reward_effects.h"

#include "core/events/game_event_subject.h"
#include "core/loading/load_manager.h"
#include "core/sound/play_sound.h"
#include "engine/anim/particles.h"
#include "engine/anim/tween.h"
#include "engine/ui/label.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

constexpr float kBonusWordSeconds = 0.6f;
constexpr Vec2 kBonusWordEndScale{0.5f, 0.5f};
// Two points on the way, as shares of the distance from the button back to the start: the word first rises.
constexpr Vec2 kBonusWordRise{0.6f, 1.15f};
constexpr Vec2 kBonusWordDive{0.2f, 0.5f};

void CollectButterflyGold(GameSlotPref& tile) {
  Player().SetReceivedBonusGold(Logic().CurStage(), tile.Idx, true);
  Player().AddItemType(E_ItemType::Gold, tile.BonusGoldAmount, false, false);
  Logic().MovingCurveGold(&tile.GetNode(), nullptr, 1, false);
}

}  // namespace

void QFBonusWordTweenPref::PlayTween(const std::string& text) {
  answerLabel->SetText(ToUpper(text));
  const Vec2 end = Logic().BonusWordEndTrans->WorldPosition();
  const Vec2 back = GetNode().WorldPosition() - end;
  ScaleTo(GetNode(), kBonusWordEndScale, kBonusWordSeconds).With(Ease::InCubic);
  // For a start 1 to the right of the button and 2 above it, the word passes 0.6 right and 2.3
  // above, then 0.2 right and 1 above, and ends on the button. Sharing its time and easing with
  // the scaling, it reaches half size on arrival.
  MoveAlong(GetNode(), {end + back * kBonusWordRise, end + back * kBonusWordDive, end}, kBonusWordSeconds)
      .With(Ease::InCubic)
      .Then(ACTION(*this, OnFinishedTween));
}

void QFBonusWordTweenPref::OnFinishedTween() {
  SendGameEvent(GameEventType::UpdateAnswerBonus);
  UnloadObject(GetNode());
}

void QFUfoPref::SetData(TileList listPref, bool isLast) {
  finalSlotPrefList = std::move(listPref);
  m_lastUfo = isLast;
}

void QFUfoPref::OnFinishedTween() {
  UnloadObject(GetNode());
  // Sent ahead of the check below, so the last UFO reports its end even when it has no tile to
  // open.
  if (m_lastUfo) SendGameEvent(GameEventType::BlockUntilAnimEnd, false);
  if (finalSlotPrefList.empty() || !finalSlotPrefList.front()) return;

  // The first tile is left out because it is opened below. The check above guarantees that there
  // is one to skip, which `subspan(1)` requires.
  for (GameSlotPref* tile : std::span(finalSlotPrefList).subspan(1)) {
    if (!tile || tile->Opened()) continue;
    tile->IsBonusGold = tile != Logic().butterFlySlot;
    if (!tile->IsBonusGold) CollectButterflyGold(*tile);
  }
  GameSlotPref& first = *finalSlotPrefList.front();
  first.SetOpened(true);
  first.wordLabel->color = LogicManager::TextColor;
  first.SetTileActive();
  Player().SpendItemType(E_ItemType::Skin, 1);
}

void QFButterFlyPref::SetParticleScale() {
  auto& size = ButterFlyParticleSystem->recipe.size;
  // Scales the recipe in place, so repeated calls multiply: at a slot size of 0.5, a range of 2 to
  // 4 becomes 1 to 2, and a second call would make it 0.5 to 1.
  size = {size.low * Logic().gameSlotSize, size.high * Logic().gameSlotSize};
}

void QFButterFlyPref::OnFinishedTween() {
  GetNode().Destroy();
  Logic().WaitUntilAnimEnd = false;
  PlaySound(E_SESound::SE_gameplay_25);
}

}  // namespace palvoro
