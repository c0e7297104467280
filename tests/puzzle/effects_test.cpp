// The effects around the board that no screen starts at present.
#include "core/loading/load_manager.h"
#include "engine/anim/tween.h"
#include "engine/ui/label.h"
#include "player/user_data_manager.h"
#include "puzzle/board/grid_handler.h"
#include "puzzle/board_fixture.h"
#include "puzzle/effects/combo_center_align.h"
#include "puzzle/effects/reward_effects.h"

namespace palvoro {
namespace {

using BoardEffects = BoardFixture;

TEST_F(BoardEffects, ABonusWordIsCountedWhenItReachesTheButton) {
  auto& gauge = Spy({GameEventType::UpdateAnswerBonus});
  // The flying word needs a place to start from, which is set by hand here.
  Logic().BonusWordStartTrans = board->GetNode();
  Logic().MovingBonusWord("rats");
  const Handle<QFBonusWordTweenPref> word = board->GetNode().GetInChildren<QFBonusWordTweenPref>();
  // After 0.5 seconds the word is still on its way and nothing has been counted. By 0.7 it has
  // arrived, sent its one event and been destroyed, which empties the handle.
  Wait(0.5);
  EXPECT_EQ(word->answerLabel->Text(), "RATS");
  EXPECT_TRUE(gauge.received.empty());
  Wait(0.2);
  EXPECT_EQ(gauge.received.size(), 1);
  EXPECT_FALSE(word);
}

TEST_F(BoardEffects, TheUfoOpensTheFirstTileAndCollectsTheButterflysGold) {
  Play({"CAT"}, {"CAT"});
  const TileList& tiles = Logic().SlotList;
  // The butterfly sits on the last tile, where the flight begins, and its gold is worth 7.
  Logic().butterFlySlot = tiles[2];
  tiles[2]->BonusGoldAmount = 7;
  auto& blocker = Spy({GameEventType::BlockUntilAnimEnd});
  const Handle<QFUfoPref> ufo = LoadItem<QFUfoPref>(E_PrefabName::UFOPref, *board);
  ufo->SetData(tiles, true);
  auto& flight = *ufo->GetNode().Get<TweenTransform>();
  // The path runs from the last tile to the first. Restart comes after both ends are set, so the
  // flight begins with them.
  flight.from = tiles.back()->GetNode();
  flight.to = tiles.front()->GetNode();
  flight.Restart();
  Wait(2);

  EXPECT_FALSE(ufo);
  EXPECT_TRUE(tiles[0]->Opened());
  // The passage moves the gold mark: the middle tile has it now and the butterfly's tile has lost
  // it.
  EXPECT_TRUE(tiles[1]->IsBonusGold && !tiles[2]->IsBonusGold);
  EXPECT_EQ(Player().GetGold(), 7);
  EXPECT_FALSE(blocker.received.at(0).ReadBool());
}

TEST_F(BoardEffects, TheButterflyHoldsTheResultBackOnlyWhileItFlies) {
  Play({"CAT"}, {"CAT"});
  // With nowhere to fly to, the flag must never go up, or the result would wait for a flight that
  // does not happen. In both cases the butterfly is gone after 1.2 seconds, so each round loads a
  // new one.
  for (const bool hasTarget : {true, false}) {
    Logic().butterFlyObj = LoadItem(E_PrefabName::ButterFlyPref, *board);
    Logic().butterFlyObj->Get<QFButterFlyPref>()->SetParticleScale();
    Logic().ToTransform = hasTarget ? Logic().BonusWordEndTrans : nullptr;
    Logic().StartMovingButterFly(*Logic().SlotList.front());
    EXPECT_EQ(Logic().WaitUntilAnimEnd, hasTarget);
    Wait(1.2);
    EXPECT_FALSE(Logic().WaitUntilAnimEnd || Logic().butterFlyObj);
  }
}

TEST_F(BoardEffects, AFoundWordLeavesTheButterflyOnePerch) {
  Play({"CAT", "DOG"}, {"DOG", "CAT"});
  for (const auto& tile : Logic().SlotList) {
    // Only the bottom row, the tiles of CAT, is registered, which makes three perches. Finding the
    // word must reduce them to one.
    if (tile->yPos() > 0) continue;
    Logic().CurrentStageWordList.front().SetStageSlotObj(tile->GetNode());
    Logic().canSlotStayList.push_back(tile);
  }
  Drag({0, 0}, {2, 0});
  EXPECT_EQ(Logic().canSlotStayList.size(), 1);
}

TEST_F(BoardEffects, TilesCanReportADragThemselves) {
  Play({"CAT"}, {"CAT"});
  MoveTo({2, 0});
  // The tile itself starts the selection here, with no press sent through the fixture.
  Logic().SlotList.front()->OnDragStart_SlotPref();
  EXPECT_EQ(Logic().Answer(), "C");
  GameEvent over(GameEventType::SlotDragOver);
  over.Write(0);
  over.Write(2);
  // The numbers are written first and the event is reset before the handler reads it.
  over.Reset();
  board->GetNode().GetInParents<GridHandler>()->SetDragOver(over);
  EXPECT_EQ(Logic().Answer(), "CAT");
}

TEST_F(BoardEffects, TheComboLabelsStayCentredAsAPair) {
  auto& pair = MainCamera().AddChild("Combo").Add<ComboCenterAlign>();
  pair.count = pair.GetNode().AddChild("Count").Add<Label>();
  pair.combo = pair.GetNode().AddChild("Word").Add<Label>();
  pair.count->SetText("12");
  pair.combo->SetText("Combo");
  SendGameEvent(GameEventType::CheckAnswer_Success_LogicManager, std::string("CAT"), false);

  // Gives the left edge of a label for sign -1 and the right edge for 1, taking its position as
  // its middle.
  const auto side = [](const Label& label, int sign) {
    return label.GetNode().position.x + sign * label.Size().x / 2;
  };
  // Equal distances from zero mean that the pair is centred as a whole. With widths of 40 and 100
  // and a padding of 5, the count would reach from -75 to -35 and the word from -25 to 75, a gap
  // of 10.
  EXPECT_FLOAT_EQ(side(*pair.count, -1), -side(*pair.combo, 1));
  EXPECT_FLOAT_EQ(side(*pair.combo, -1) - side(*pair.count, 1), 2 * pair.padding);
}

}  // namespace
}  // namespace palvoro
