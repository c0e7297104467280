/*
 * Uses each kind of help on a drawn board and checks both what it reveals and what it costs. Help
 * shows in two places: lit tiles appear in lower case in Shown, and opened letters replace dots in
 * Slots or, on a story stage, in the labels of the sentence. Items, gold or bones are given before
 * the hint is asked for, so what remains tells whether it was charged. Many layouts hold one word
 * that can be dragged and one that cannot, because that decides where a hint may go.
 */
#include "core/game/game_manager.h"
#include "core/tables/skin_table.h"
#include "engine/ui/label.h"
#include "player/user_data_manager.h"
#include "puzzle/board/grid_handler.h"
#include "puzzle/board_fixture.h"
#include "puzzle/effects/magnifier_pref.h"

namespace palvoro {
namespace {

using testing::ElementsAre;
using Hints = BoardFixture;

TEST_F(Hints, TheMagnifierTakesAnItemThenGoldAndThenOpensTheShop) {
  Play({"CAT", "DOG"}, {"DGO", "TAC"});
  auto& shop = Spy({GameEventType::CommonUI_OnClickShop});
  Give(E_ItemType::Magnifying, 1);
  Give(E_ItemType::Gold, Game().MagniHintPrice + 1);
  // The first hint takes the item, the second takes the gold and leaves 1, and the third finds
  // neither and opens the shop. Only CAT lies in a straight run, backwards, so T and A light up.
  for (int i = 0; i < 3; ++i) Hint(E_HintState::Tile);
  EXPECT_THAT(Shown(), ElementsAre("DGO", "taC"));
  EXPECT_EQ(std::pair(Player().GetMagniHint(), Player().GetGold()), std::pair(0, 1));
  EXPECT_EQ(shop.received.size(), 1);

  Play();
  EXPECT_EQ(std::ranges::count_if(Join(Shown(), ""), islower), 2) << "a new board gives as many tiles back";
}

TEST_F(Hints, TheLightRevealsFormableWordsAndCostsNothingWhenNoLetterIsLeft) {
  Play({"CAT", "DOG"}, {"DGO", "TAC"});
  Give(E_ItemType::Light, 5);
  Hint(E_HintState::Words);
  EXPECT_EQ(Slots("CAT"), "C..");
  // Two of these open A and T and the other two find nothing to open, because DOG cannot be
  // formed. Three lights are spent out of 5, which leaves 2.
  for (int i = 0; i < 4; ++i) Hint(E_HintState::Words);
  EXPECT_EQ(Slots("CAT") + Slots("DOG"), "CAT...");
  EXPECT_EQ(Player().GetLightHint(), 2);
}

TEST_F(Hints, NoneIsGivenWhileTilesFallOrForAWordThatHasGone) {
  Play({"CAT", "DOG"}, {"DOG", "CAT"});
  Give(E_ItemType::Magnifying, 1);
  Drag({0, 0}, {2, 0});
  // The row of DOG is still falling at this moment, so no item is taken.
  Hint(E_HintState::Tile);
  Wait(0.2);
  // DOG has dropped to the bottom row, so the same cells now find it. The hint after this has no
  // word left to help with.
  Drag({0, 0}, {2, 0});
  Wait(0.2);
  Hint(E_HintState::Tile);
  EXPECT_EQ(Player().GetMagniHint(), 1);
}

TEST_F(Hints, AShuffleIsChargedOnceAndLaysOutOnlyTheUnfoundWords) {
  Play({"CAT", "DOG"}, {"DOG", "CAT"});
  Drag({0, 1}, {2, 1});
  Wait(0.2);
  Give(E_ItemType::Shuffle, 2);
  Hint(E_HintState::Shuffle);
  // This one arrives while the first shuffle is still running and must not cost a second item.
  Hint(E_HintState::Shuffle);
  Wait(0.2);
  EXPECT_EQ(Player().GetShuffleWorkHint(), 1);
  EXPECT_THAT(ReplaceAll(Join(Shown(), ""), ".", ""), testing::AnyOf("CAT", "TAC"));
}

TEST_F(Hints, ThunderRevealsSeveralLettersForNothing) {
  Play({"CAT", "HORSES"}, {"SSH", "ROE", "CAT"});
  Give(E_ItemType::Light, 1);
  SendGameEvent(GameEventType::CRY_THUNDER);
  EXPECT_NE(Slots("CAT"), "...");
  // There are nine slots in all, so nine less the dots is the number of opened letters. CAT has
  // only three, so four or five must also reach HORSES, though no straight run spells it.
  EXPECT_THAT(9 - std::ranges::count(Slots("CAT") + Slots("HORSES"), '.'), testing::AnyOf(3, 4, 5));
  EXPECT_EQ(Player().GetLightHint(), 1);
}

TEST_F(Hints, ABeginnerIsShownWhereToDrag) {
  Player().SetLastStage(1);
  Play({"TOP"}, {"POT"});
  auto& finger = Spy({GameEventType::UpdateTutorialFingerHint});
  SendGameEvent(GameEventType::UpdateTutorialTileAndHint);
  Wait(0.6);
  ASSERT_EQ(finger.received.size(), 1);
  GameEvent& hint = finger.received[0];
  EXPECT_TRUE(hint.ReadBool());
  // The braces make the four reads happen from left to right, as the payload needs. TOP lies
  // backwards on "POT", so the finger goes from column 2 at x 104 to column 0 at x -104, both at y
  // 104.
  EXPECT_THAT((std::array{hint.ReadFloat(), hint.ReadFloat(), hint.ReadFloat(), hint.ReadFloat()}),
              ElementsAre(104, 104, -104, 104));
}

TEST_F(Hints, ABonusWordLightsThoseOfItsTilesThatBelongToAnAnswer) {
  Play({"CAT", "RS"}, {".SR.", "CAT."});
  // TAC is made a bonus word of this stage; on the tiles it is the answer CAT read from the right.
  Logic().CurrentStageWordList.push_back({.Bonus = 1, .Word = "TAC"});
  Logic().BonusMagnifieParentTrans = board->GetNode();
  Drag({2, 0}, {0, 0});
  // The tiles light up one after another from the start of the drag, so only T is lit at first. S
  // and R belong to an answer too but are not in the dragged word, so they stay as they are.
  EXPECT_THAT(Shown(), ElementsAre(".SR.", "CAt."));
  Wait(0.5);
  EXPECT_THAT(Shown(), ElementsAre(".SR.", "cat."));
  EXPECT_TRUE(board->GetNode().GetInChildren<KXMagnifierPref>());
  Wait(0.5);
  EXPECT_FALSE(board->GetNode().GetInChildren<KXMagnifierPref>());
}

TEST_F(Hints, ASelectionLightsUpAsFarAsItsFirstUselessTile) {
  Play({"CAT", "DOG"}, {"..D", "..G", "..O", "CAT"});
  Press({2, 0});
  // Selects T, O and G upwards. T belongs to CAT, which can be dragged, but the column spells D,
  // G, O, so O helps no word and the lighting stops before it.
  MoveTo({2, 2});
  board->GetNode().GetInParents<GridHandler>()->StartBonusHintShowing();
  board->GetNode().GetInParents<GridHandler>()->isDragStartPoint();
  Wait(1);
  EXPECT_THAT(Shown(), ElementsAre("..D", "..G", "..O", "CAt"));
  EXPECT_EQ(Logic().Answer(), "");
}

TEST_F(Hints, APetSpendsABoneOnlyWhenItHelps) {
  Play({"CAT", "DOG"}, {"DGO", "TAC"});
  const auto adopt = [](int shopIdx) {
    const int idx = DT_KX_Skin::GetSkinDataByShopID(shopIdx)->idx;
    Player().AddSkin(E_SkinState::Pet, idx, shopIdx, true, false);
    Player().SelectSkin(E_SkinState::Pet, idx);
    // Each adoption sets the bones to 2, so the second half does not depend on what the first one
    // spent.
    Player().SetAcquiredBoneReward(2);
  };
  adopt(3001);
  // The first call opens the C. The second finds no first letter to open, as DOG cannot be formed,
  // and so the second bone stays.
  for (int i = 0; i < 2; ++i) Hint(E_HintState::FirstLetter);
  EXPECT_EQ(Slots("CAT"), "C..");
  EXPECT_EQ(Player().AcquiredBoneReward(), 1);

  adopt(3004);
  // This pet lights tiles instead of opening slots. Two bones pay for T and A, and the third call
  // has nothing left to pay with.
  for (int i = 0; i < 3; ++i) Hint(E_HintState::FirstLetter);
  EXPECT_THAT(Shown(), ElementsAre("DGO", "taC"));
  EXPECT_EQ(Player().AcquiredBoneReward(), 0);
}

class StoryBoard : public BoardFixture {
 protected:
  // The stage is chosen first because its row is what gets copied. The sentence must be in place
  // before Play builds the board, and the manager keeps a pointer to the copy, which is why row is
  // a member and not a local.
  void Tell(const std::string& sentence, const std::vector<std::string>& answers, const Drawing& drawing) {
    Logic().SetStoryStage(1);
    row = *Logic().CurrentStageInfoData;
    row.answer_hint = sentence;
    row.coin_index = 1;
    Logic().CurrentStageInfoData = &row;
    Play(answers, drawing);
  }
  // Looks the labels up again at each call, so it sees the sentence as it stands after events have
  // changed it.
  std::vector<Label*> Pieces() const {
    return table->widget->GetNode().Find("parentForStory")->GetAllInChildren<Label>();
  }
  bool Shows(const std::string& text) const { return std::ranges::count(Pieces(), text, &Label::Text) > 0; }

  StageRow row;
};

TEST_F(StoryBoard, AFoundWordFliesIntoTheSentenceAndLeavesTheNormalStagesCoin) {
  Tell("A {0} and a {1}.", {"CAT", "DOG"}, {"DOG", "CAT"});
  // A hidden word is already in its label, inside a colour tag. Opened letters stand in front of
  // the tag, so a found word is plain text.
  EXPECT_TRUE(Shows("[ffffff00]CAT[-]"));
  Drag({0, 1}, {2, 1});
  Wait(1);
  EXPECT_TRUE(Shows("DOG"));
  EXPECT_TRUE(Shows("[ffffff00]CAT[-]"));

  // Holds the end of the stage back while the checks below run.
  Logic().WaitUntilAnimEnd = true;
  Drag({0, 0}, {2, 0});
  Wait(1);
  EXPECT_TRUE(Logic().GameClear());
  // The row has a coin word, yet finishing the story must neither mark the normal stage's coin as
  // earned nor pay gold.
  EXPECT_FALSE(Player().IsAlreadyEarnCoin(kStage));
  EXPECT_EQ(Player().GetGold(), 0);
}

TEST_F(StoryBoard, AWordFoundBeforeTheSentenceIsBuiltStandsOpenInIt) {
  Tell("A {0} and a {1}.", {"CAT", "DOG"}, {"DOG", "CAT"});
  // The word goes straight into the save without a drag, and the event then has the sentence laid
  // out from it.
  Player().AddCorrectAnswer(kStage, "DOG");
  SendGameEvent(GameEventType::AnswerSlotGridReposition);
  RunFrames();
  EXPECT_TRUE(Shows("DOG"));
}

TEST_F(StoryBoard, TheLightIsChargedButThunderNeverIs) {
  Tell("A {0}.", {"CAT"}, {"CAT"});
  Give(E_ItemType::Light, 3);
  Hint(E_HintState::Words);
  Hint(E_HintState::Words);
  EXPECT_TRUE(Shows("CA[ffffff00]T[-]"));
  SendGameEvent(GameEventType::CRY_THUNDER);
  // The thunder opens the last letter, which leaves the tag empty. The light asked for after that
  // has nothing to open, so only two of the three are spent.
  EXPECT_TRUE(Shows("CAT[ffffff00][-]"));
  Hint(E_HintState::Words);
  EXPECT_EQ(Player().GetLightHint(), 1);
}

TEST_F(StoryBoard, ALongSentenceShrinksButOnlySoFar) {
  // Five words keep the full size of 30, forty must land between 17 and 29, and two thousand stop
  // at the smallest size, 16.
  for (const auto& [words, smallest, largest] : {std::tuple(5, 30, 30), {40, 17, 29}, {2000, 16, 16}}) {
    Tell(Join(std::vector<std::string>(words, "word"), " ") + " {0}", {"CAT"}, {"CAT"});
    EXPECT_THAT(Pieces().at(0)->fontSize, testing::AllOf(testing::Ge(smallest), testing::Le(largest)));
  }
}

}  // namespace
}  // namespace palvoro
