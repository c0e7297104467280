/*
 * Plays ordinary stages, a story and the largest boards, and checks the play screen around the
 * board: ribbons, hint buttons, the bonus word panel, flying coins, popups and layout. Most tests
 * start a stage with a prepared balance, drag words as a player would and read both the labels and
 * the player's data. Results that travel across the screen are read after the flight time, since
 * the data changes before the picture does. Where no button serves, a test sends the game's event
 * or calls the screen's method itself.
 */
#include <gmock/gmock.h>

#include "core/game/game_manager.h"
#include "core/tables/caption_table.h"
#include "engine/runtime.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "play/effects/point_ani_anchor.h"
#include "play/screen/popup_bonus_words.h"
#include "player/user_data_manager.h"
#include "puzzle/answers/answer_slot_grid.h"
#include "puzzle/answers/bonus_word_slot.h"
#include "puzzle/logic/logic_manager.h"
#include "support/stage_scenario.h"

namespace palvoro {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Field;
using testing::Not;

class PlayScreenScenario : public StageScenario {
 protected:
  static constexpr int kPlainStage = 30;  // five words, no mission

  static std::string Ribbon() { return PlayScreen().charMsgSprite->PictureName(); }
  static bool BonusPanelShows() { return PlayScreen().OriginPopup->GetNode().ActiveInHierarchy(); }
};

TEST_F(PlayScreenScenario, TheFirstStageShowsAFingerAndNoHints) {
  StartOnStage(1);
  // Looked up with inactive nodes included, since the finger may not be showing yet; the wait
  // below is for it to appear.
  const auto& pointer = *PlayScreen().GetNode().GetInChildren<PointAniAnchor>(Inactive::Include);
  WaitUntil([&] { return pointer.IsActiveAndEnabled(); }, "the finger");
  Wait(1);
  Shot("play_first");
  EXPECT_EQ(pointer.maskSprite->size, Vec2(320, 106)) << "a row of three tiles";
  for (const char* locked :
       {"OnClick_TileHint", "OnClick_AnswerHint", "OnClick_Shuffle", "OnClickDictionaryAD"})
    EXPECT_FALSE(HasButton(locked)) << locked;
  EXPECT_THAT(Sounds(), Contains("tile_stack"));
  EXPECT_THAT(Events(), Contains(Field(&probe::Event::name, "i_scene_stage")));

  const std::string word = DragAnAnswer();
  // The answer's slot opens only when the letters have arrived, not when the word is accepted.
  EXPECT_FALSE(Logic().answerSlotGrids.at(word)->openGrid);
  Wait(kFlightSeconds);
  EXPECT_TRUE(Logic().answerSlotGrids.at(word)->openGrid);
}

// The first answer makes no combo, the second makes x1 and the third x2, so the total goes 0, 1,
// 2. The answer after the wrong word starts a new row and adds nothing, which leaves the total at
// 2.
TEST_F(PlayScreenScenario, AnswersInARowMakeAComboThatOnlyAWrongWordBreaks) {
  StartOnStage(kPlainStage);
  DragAnAnswer();
  EXPECT_THAT(Ribbon(), AnyOf("label_ribbon_red", "label_ribbon_green"));
  EXPECT_EQ(Player().GetTotalComboCountAt(kPlainStage), 0);

  // A bonus word between two answers leaves the row unbroken.
  DragBonusWord();
  DragAnAnswer();
  WaitForLabel("x1");
  Wait(0.3);
  Shot("play_combo");
  EXPECT_EQ(Ribbon(), "label_ribbon_purple");

  // After a pause this long the combo still counts on, but the ribbon falls back from purple to an
  // ordinary colour.
  Wait(21);
  DragAnAnswer();
  WaitForLabel("x2");
  EXPECT_THAT(Ribbon(), AnyOf("label_ribbon_red", "label_ribbon_green"));

  DragWrongWord();
  DragAnAnswer();
  EXPECT_EQ(Player().GetTotalComboCountAt(kPlainStage), 2);
}

TEST_F(PlayScreenScenario, EachHintTakesAnItemAndThenItsPrice) {
  StartOnStage(kPlainStage, [] {
    SetBalance(E_ItemType::Gold, 1000);
    for (const auto item : {E_ItemType::Magnifying, E_ItemType::Light, E_ItemType::Shuffle})
      SetBalance(item, 1);
  });
  // The prices come from the game itself, so changing one does not break this test.
  const GameManager& prices = GameManager::Instance();
  for (const auto& [action, button, price] :
       {std::tuple("OnClick_TileHint", &PlayScreen().magnifierHint, prices.MagniHintPrice),
        {"OnClick_AnswerHint", &PlayScreen().lightHint, prices.LightHintPrice},
        {"OnClick_Shuffle", &PlayScreen().shuffleHint, prices.ShufflePrice}}) {
    SCOPED_TRACE(action);
    // Read anew in each round, because the round before has spent some.
    const int gold = Player().GetGold();
    EXPECT_EQ(button->countLb->Text(), "1");
    EXPECT_FALSE(button->goldObj->ActiveSelf());
    Tap(action);
    WaitForBoard();
    EXPECT_EQ(Player().GetGold(), gold);
    // With the single item gone, the button shows a price instead of a count.
    EXPECT_TRUE(button->goldObj->ActiveSelf());
    EXPECT_EQ(button->goldLb->Text(), std::to_string(price));
    Wait(1);
    Shot(action);
    Tap(action);
    WaitForBoard();
    EXPECT_EQ(Player().GetGold(), gold - price);
  }
  ClearStage();
  WaitUntil([] { return Logic().GameClear(); }, "the clear");
}

TEST_F(PlayScreenScenario, TheTenthBonusWordPaysOnce) {
  StartOnStage(kPlainStage, [] {
    SetBalance(E_ItemType::Gold, 100);
    // One short of the ten that pay, so the next bonus word takes the gold from 100 to 125 and the
    // counter back to 0.
    Player().SetBonusWordCount(9);
  });
  const std::string word = DragBonusWord();
  Wait(kFlightSeconds);
  // The same word again must earn nothing. The wait after the label gives a second payment time to
  // show up before the gold is read.
  DragWord(word);
  WaitForLabel("125");
  Wait(kFlightSeconds);
  EXPECT_EQ(Player().GetGold(), 125);
  EXPECT_EQ(PlayScreen().bonusBtn.countLb->Text(), "0");
  EXPECT_THAT(Sounds(), Contains("bonus_full"));
}

TEST_F(PlayScreenScenario, CoinsCutShortStillShowTheNewBalance) {
  StartOnStage(kPlainStage);
  Player().AddItemType(E_ItemType::Gold, 777, true, false);
  // A node of the test's own for the coins to fly from, so that it can be destroyed in mid-flight.
  Node& source = PlayScreen().GetNode().AddChild("Source");
  Logic().MovingCurveGold(&source, nullptr, 1, false);
  Wait(0.1);
  // The balance has already changed, but the label waits for the coins.
  EXPECT_FALSE(HasLabel("777"));
  source.Destroy();
  WaitForLabel("777");
}

TEST_F(PlayScreenScenario, TheBonusPanelListsTheWordsAndGivesTheBackKeyBack) {
  StartOnStage(kPlainStage);
  Tap("OnClickBonusWordsBtn");
  WaitForLabel(Caption("play_bonus_empty"));
  // While the panel is open, the back key closes it and does nothing more; at the end of the test
  // the same key reaches the stage again and brings up its message.
  Back();
  WaitUntil([] { return !BonusPanelShows(); }, "the panel to close");

  const std::string first = DragBonusWord(), second = DragBonusWord();
  Wait(kFlightSeconds);
  // As if the first had been found on an earlier clear of the stage: it paid nothing towards the gold now.
  Player().AddSavedBonusWord(kPlainStage, Player().GetBonusWordList(kPlainStage).front());
  Tap("OnClickBonusWordsBtn");
  Wait(0.5);
  Shot("play_bonus_panel");
  EXPECT_TRUE(HasLabel(first) && HasLabel(second) && HasLabel("2/10"));
  std::map<std::string, bool> coins;
  for (const auto* row : PlayScreen().OriginPopup->GetNode().GetAllInChildren<QFBonusWordSlotpref>())
    coins[row->wordLb->Text()] = row->goldIcon->GetNode().ActiveSelf();
  // Only the word that counted towards the gold carries a coin. The rows show their words in
  // capitals, hence the conversion.
  EXPECT_EQ(coins, (std::map<std::string, bool>{{ToUpper(first), false}, {ToUpper(second), true}}));
  // The board must not take drags while the panel covers it.
  EXPECT_FALSE(probe::CurrentBoard().ready);
  ExpectNoOverflow();

  Tap("OnClick_CloseBtn");
  WaitForBoard();
  Back();
  WaitForLabel(Caption("caption291"));
}

TEST_F(PlayScreenScenario, TheOutfitOfTheJourneyCountsItsHintsDown) {
  StartOnStage(21, [] {
    Player().AddSkin(E_SkinState::CharOne, 2, 1002, true, false);
    Player().SelectSkin(E_SkinState::CharOne, 2);
  });
  // The outfit brings three hints, and the answer below uses up one.
  WaitForLabel("3/3");
  DragAnAnswer();
  WaitForLabel("2/3");
  EXPECT_THAT(Events(), Not(Contains(Field(&probe::Event::name, "i_scene_stage"))));
}

TEST_F(PlayScreenScenario, WithoutABannerTheButtonsMoveDown) {
  options.locale = "de_DE";
  StartOnStage(297);
  // Kept as a number, since the restart builds the screen anew.
  const float withBanner = PlayScreen().lightHint.node->WorldPosition().y;
  Player().SetRemoveAdState(true);
  Restart();
  WaitForScreen("Lobby");
  ClosePopups();
  TapPlay();
  Wait(1);
  Shot("play_no_banner");
  // World heights grow upwards, so a smaller value is lower on the screen.
  EXPECT_LT(PlayScreen().lightHint.node->WorldPosition().y, withBanner);
  ExpectNoOverflow();
}

TEST_F(PlayScreenScenario, AnEarnedThemeFadesInOverTheNextStage) {
  StartOnStage(kPlainStage);
  PlayScreen().PrepareNextStage();
  SendGameEvent(GameEventType::EarnNewTheme);
  const Sprite& oldScenery = *PlayScreen().mainGameTexture;
  // Three seconds pass without any fading: the old scenery holds until the next stage is entered.
  Wait(3);
  EXPECT_TRUE(oldScenery.GetPicture());
  EXPECT_EQ(oldScenery.GetNode().alpha, 1);
  SendGameEvent(GameEventType::MainGameEnterInit, kPlainStage + 1);
  Wait(1);
  // Half gone after one second, so the whole fade takes about two.
  EXPECT_NEAR(oldScenery.GetNode().alpha, 0.5, 0.1);
}

TEST_F(PlayScreenScenario, TheStoryHasNeitherCombosNorMissions) {
  options.locale = "th_TH";
  // This stage normally sets a mission, so the story started over it shows that none is carried
  // along.
  StartOnStage(13);
  PlayScreen().PrepareNextStage();
  SendGameEvent(GameEventType::StoryGameEnterInit, 3);
  WaitForLabel("1 - 3");
  // Two answers in a row would show x1 on an ordinary stage.
  DragAnAnswer();
  DragAnAnswer();
  Wait(0.5);
  Shot("play_story");
  EXPECT_FALSE(HasLabel("x1"));
  EXPECT_EQ(PlayScreen().ShownMission(), std::nullopt);
}

// The popups are opened by calling the screen's methods. Under each one the board must be out of
// reach, and once it is closed the board must be ready again.
TEST_F(PlayScreenScenario, EveryPopupOverTheBoardGivesItBack) {
  StartOnStage(kPlainStage);
  DragAnAnswer();
  Wait(kFlightSeconds);
  for (const auto& [open, popup] : {std::pair(&QFGameScene::OnClickDict, "Dictionary"),
                                    {&QFGameScene::OnClickDictionaryAD, "DictionaryTuto"},
                                    {&QFGameScene::OnClickDescHint, "DescHint"},
                                    {&QFGameScene::OnClickOption, "Settings"},
                                    {&QFGameScene::OnClickShop, "Shop"},
                                    {&QFGameScene::OnClickQuest, "Quest"}}) {
    SCOPED_TRACE(popup);
    (PlayScreen().*open)();
    WaitForPopup(popup);
    Wait(1);
    EXPECT_FALSE(probe::CurrentBoard().ready);
    ClosePopups();
    WaitForBoard();
  }
  DragAnAnswer();
}

// No button leads to it.
TEST_F(PlayScreenScenario, TheArrowModeDressesTheLightButton) {
  StartOnStage(kPlainStage);
  // The flag has to be set before the event that makes the screen look at it.
  Logic().ArrowON = true;
  SendGameEvent(GameEventType::OnOffArrow);
  EXPECT_EQ(PlayScreen().lightHint.icon->PictureName(), "icon_close");
  const Sprite& face = *Logic().SlotList.front()->slot_FrontObj;
  // Copied before the animation, which lifts the tile's face; stopping it must bring back exactly
  // this depth.
  const int restingDepth = face.depth;
  QFGameScene::StartArrowHintAnim();
  EXPECT_GT(face.depth, restingDepth);
  GameSlotPref::StopSlotTweenAnim();
  EXPECT_EQ(face.depth, restingDepth);
  // Opening a tile ends the arrow mode and hides its background.
  PlayScreen().GameSlotOpen();
  EXPECT_FALSE(Logic().ArrowON || PlayScreen().arrowHintBg->ActiveSelf());
}

TEST_F(PlayScreenScenario, TheHintLineHidesTheUnfoundAnswers) {
  StartOnStage(8);
  StageRow row = *Logic().CurrentStageInfoData;
  // The stage's data now points to a local copy that the test may rewrite. The pointer is cleared
  // at the end, before the copy goes out of scope.
  Logic().CurrentStageInfoData = &row;
  Player().AddCorrectAnswer(8, "HAT");
  // With HAT found, the first mark becomes the word in colour tags and the second a row of four
  // dots.
  row.answer_hint = "{0} and {1}";
  EXPECT_THAT(QFGameScene::UpdateHintDesc().value(),
              testing::ContainsRegex(R"(\]hat\[-\] and .*\]●●●●\[-\])"));
  // No answer has this number, and the result is an empty text rather than none at all.
  row.answer_hint = "{9}";
  EXPECT_EQ(QFGameScene::UpdateHintDesc(), "");
  Logic().CurrentStageInfoData = nullptr;
}

// Fitting the rows into their room may shrink them, never make them larger than the layout chose: Korean rows
// are laid out no larger than 0.69, and three short words at 0.91 on a screen of this shape.
TEST_F(PlayScreenScenario, TheAnswerRowsAreNeverLargerThanTheirLayout) {
  options.size = {720, 1440};
  for (const auto& [language, stage] : {std::pair{E_PuzzleLanguage::English, 1},
                                        {E_PuzzleLanguage::English, 4},
                                        {E_PuzzleLanguage::Korean, 1},
                                        {E_PuzzleLanguage::Korean, 30}}) {
    options.dataDir = NewTempFolder();
    StartInLobby(stage, {}, language);
    TapPlay();
    WaitForBoard();
    Wait(0.5);
    Shot(fmt::format("answer_rows_{}_{}", EnumName(language), stage));
    // A scale above 1 would mean that the fitting had enlarged the rows.
    EXPECT_LE(PlayScreen().answerRoom->GetNode().scale.x, 1) << EnumName(language) << " " << stage;
    EXPECT_LE(Logic().answerSlotSize, language == E_PuzzleLanguage::Korean ? 0.69f : 1) << stage;
    Kill();
  }
}

class PlayScreenShape : public StageScenario, public testing::WithParamInterface<Vec2> {};

// One corner of the shuffle button serves as the border that no tile's centre may cross.
TEST_P(PlayScreenShape, TheLargestBoardKeepsClearOfTheBannerAndTheButtons) {
  options.size = GetParam();
  StartOnStage(300);
  DragAnAnswer();
  Wait(6);
  Shot(fmt::format("play_{}x{}", GetParam().x, GetParam().y));
  ExpectNoOverflow();
  // A point to the upper left of the button's middle, turned into pixels, where heights grow
  // downwards.
  const Vec2 corner = Screen::WorldToPixel(PlayScreen().shuffleHint.node->ToWorld({-58, 58}));
  // On the lowest shape, 720 by 960, the tiles must lie to the left of the buttons; on the taller
  // ones they must lie above them.
  const bool buttonsAreBeside = GetParam().y <= 960;
  for (const probe::Tile& tile : probe::CurrentBoard().tiles)
    EXPECT_TRUE(buttonsAreBeside ? tile.point.x < corner.x : tile.point.y < corner.y);
  for (const char* action : {"OnClickBonusWordsBtn", "OnClick_TileHint", "OnClick_AnswerHint",
                             "OnClick_Shuffle", "OnClickDictionaryAD"})
    EXPECT_TRUE(HasButton(action)) << action;
  ClearStage();
}

INSTANTIATE_TEST_SUITE_P(EveryAspectClass, PlayScreenShape,
                         testing::Values(Vec2(720, 960), Vec2(720, 1152), Vec2(720, 1280), Vec2(720, 1440),
                                         Vec2(720, 1480), Vec2(720, 1560), Vec2(720, 1760)));

}  // namespace
}  // namespace palvoro
