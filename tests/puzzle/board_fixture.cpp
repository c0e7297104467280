/*
 * Builds a board and its answer table without the play screen, and plays on them through touch
 * events as a player would. SetUp creates the pools, the nodes and a clean set of balances, and
 * has to run before Play, which clears and refills those nodes. The drag functions turn cells into
 * screen points and send them to the engine, while Shown and Slots turn the outcome back into text
 * that a test can compare.
 */
#include "puzzle/board_fixture.h"

#include "core/common.h"
#include "core/pool/object_pool.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "player/user_data_manager.h"
#include "puzzle/answers/answer_slot_pref.h"
#include "puzzle/board/game_table_group.h"
#include "puzzle/board/stone_shadow.h"

namespace palvoro {

using Input = platform::InputEvent::Kind;

void BoardFixture::SetUp() {
  GameFixture::SetUp();
  auto& pool = MainCamera().AddChild("Pool").Add<ObjectPool>();
  pool.AddToPool(QFCommon::GAMESLOTPREF_POOL, BuildGameSlotPref);
  pool.AddToPool(QFCommon::GAMETABLEGROUP_POOL, BuildGameTableGroup);
  pool.AddToPool(QFCommon::GAMESLOTPREF_SHADOW_POOL, BuildStoneShadow);
  MainCamera().Instantiate("Screen", [this](Node& root) {
    board = BuildStartingPoint(root, {{-340, -450}, {340, 150}});
    table = BuildAnswerTable(root, {0, 400}, {0, 230});
    Logic().BonusWordEndTrans = root.AddChild("BonusButton", {-280, -550});
  });
  board->UpdateContentSize();
  // As the play screen does: a shuffle may change the board's size, and the board is fitted to it again.
  auto& fitter = MainCamera().Add<EventSpy>();
  fitter.RegisterGameEvent(GameEventType::SetSlotSize);
  fitter.onEvent = [this](GameEvent&) { board->SetScale(); };

  Player().FollowPuzzleLanguage();
  Player().SetLastStage(kStage);
  // The true that Give passes on sets the balance, so these zeros replace whatever the record
  // held.
  for (const auto item : {E_ItemType::Gold, E_ItemType::Magnifying, E_ItemType::Light, E_ItemType::Shuffle})
    Give(item, 0);
  Logic().SetTheme();
  Logic().SetStage(kStage);
}

void BoardFixture::UseAnswers(const std::vector<std::string>& answers) {
  Logic().CurrentStageWordList.clear();
  for (const std::string& answer : answers) {
    // The remaining fields keep their defaults, so no row is marked as a bonus word.
    Stage& row = Logic().CurrentStageWordList.emplace_back();
    row.CurStage = Logic().CurStage();
    row.Word = answer;
  }
}

void BoardFixture::Play(const std::vector<std::string>& answers, const Drawing& drawing) {
  UseAnswers(answers);
  Play(drawing);
}

void BoardFixture::Play(const Drawing& drawing) {
  LogicManager& logic = Logic();
  board->DestroyChildren();
  table->DestroyChildren();
  logic.SetAllWordList(logic.CurrentStageWordList);
  logic.DrawGameMap(logic.CurrentStageWordList, *board);
  if (!drawing.empty()) {
    const std::vector<BoardChar> cells = TilesOf(drawing);
    // Tiles are matched to drawn cells by Idx, so the drawing needs exactly as many letters as the
    // answers. On a mismatch the assertion leaves Play here, before the board is finished.
    ASSERT_EQ(cells.size(), logic.SlotList.size());
    // Has to be set before the loop, which gets each tile's place from it: the first row gives the
    // width, the number of rows the height.
    logic.boardSize =
        BoardSize::Fitted(QFStartingPoint::CalcMaxSize(), std::ssize(drawing[0]), std::ssize(drawing));
    for (const auto& tile : logic.SlotList) {
      tile->SetWord(cells[tile->Idx].alphabet);
      tile->SetTileDebug(cells[tile->Idx]);
      tile->GetNode().position = logic.boardSize.Position(tile->Cell());
    }
    SendGameEvent(GameEventType::SetupGrid);
  }
  board->SetScale();
  table->AnswerSlotReposition();
  for (const auto& group : logic.tableGroupList) {
    group->GetNode().position = {};
    group->OpenGameSlotPrefObj();
  }
  logic.UpdateShadowPosition();
  LogicManager::TouchGameControl(true);
  SendGameEvent(GameEventType::AnswerSlotPrefAppear);
  SendGameEvent(GameEventType::AnswerSlotGridReposition);
}

// Uses the point that MoveTo stored last, so a release happens where the finger came to rest.
void BoardFixture::Send(Input kind) {
  engine.Handle({kind, touch});
  RunFrames();
}

void BoardFixture::Press(BoardPosition cell) {
  MoveTo(cell);
  Send(Input::TouchDown);
}

void BoardFixture::MoveTo(BoardPosition cell) {
  // Aims half a block below the cell's position and goes through the board's node, so the point
  // stays right when the board is scaled.
  touch = Screen::WorldToPixel(
      board->GetNode().ToWorld(Logic().boardSize.Position(cell) - Vec2(0, BlockSize / 2)));
  Send(Input::TouchMove);
}

void BoardFixture::Release() { Send(Input::TouchUp); }

void BoardFixture::Drag(BoardPosition from, BoardPosition to) {
  Press(from);
  MoveTo(to);
  Release();
}

void BoardFixture::Drag(const SelectableWord& word) {
  const auto cells = word.Cells();
  // A reversed word is spelled from its last cell to its first, so the drag has to run that way.
  Drag(word.isReversed ? cells.Last() : cells.first, word.isReversed ? cells.first : cells.Last());
}

std::vector<SelectableWord> BoardFixture::FormableAnswers() {
  std::vector<BoardChar> tiles;
  for (const auto& tile : Logic().SlotList)
    if (tile->IsUsable()) tiles.push_back({tile->Cell(), tile->word()});
  return FindSelectableWords(LetterGrid(tiles), Logic().UnfoundAnswers());
}

void BoardFixture::DragAnAnswer() {
  Wait(0.3);
  // The answers are looked up afresh among the usable tiles; at(0) throws if none can be formed.
  Drag(FormableAnswers().at(0));
}

void BoardFixture::Hint(E_HintState hint) { SendGameEvent(GameEventType::ShowHint, hint); }

void BoardFixture::Give(E_ItemType item, int count) { Player().AddItemType(item, count, true, false); }

Drawing BoardFixture::Shown() const {
  const BoardSize size = Logic().boardSize;
  std::vector<BoardChar> tiles;
  for (const auto& tile : Logic().SlotList) {
    if (!tile->isActive()) continue;
    // The cell comes from where the node really is, not from the tile's own Cell(), so a tile left
    // in the wrong place shows. Rounding absorbs small offsets: 1.98 blocks is column 2.
    const Vec2 cell = (tile->GetNode().position - size.Position({0, 0})) / BlockSize;
    const bool isHinted = tile->slot_FrontObj->PictureName() == Logic().stageTileHintColorText;
    tiles.push_back({{static_cast<int>(std::lround(cell.x)), static_cast<int>(std::lround(cell.y))},
                     ToLetters(isHinted ? ToLower(tile->Word()) : tile->Word())[0]});
  }
  return Draw(tiles, size.MaxWidth, size.MaxHeight);
}

std::string BoardFixture::Slots(const std::string& answer) {
  std::string letters;
  // A letter not yet visible becomes a dot, so SUN with its middle letter open reads ".U.".
  for (const auto& slot : Logic().answerSlotListForLogic.at(answer))
    letters += slot->wordLb->GetNode().ActiveInHierarchy() ? slot->wordLb->Text() : ".";
  return letters;
}

}  // namespace palvoro
