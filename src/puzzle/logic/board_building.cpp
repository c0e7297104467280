/*
 * Turns the stage's words into a board of hidden tiles. DrawGameMap picks the words, Generate lays
 * them out and fits the size to the screen, and SlotMakerToUse takes shadows, groups and tiles
 * from the pools. The layout waits in curBoardData until the tiles are placed, while boardSize
 * outlives it, for the shadows and for the next shuffle.
 */
#include "core/common.h"
#include "core/events/game_event_subject.h"
#include "core/pool/object_pool.h"
#include "platform/log.h"
#include "play/screen/game_scene.h"
#include "player/user_data_manager.h"
#include "puzzle/board/game_table_group.h"
#include "puzzle/board/starting_point.h"
#include "puzzle/board/tile_drag.h"
#include "puzzle/generator/board_generator.h"
#include "puzzle/logic/logic_manager.h"
#include "services/game_service_manager.h"

namespace palvoro {
namespace {

// The first stage on which words may stand upright, unless the remote settings name another.
constexpr int kRowStartStage = 20;

// Still hidden.
Node& TakeFromPool(const char* pool, Node& parent, Vec2 position) {
  // A pooled piece may still have the place and scale of its last use, so both are set anew.
  Node& piece = *Handle<Node>(ObjectPool::Instance().PopFromPool(pool, parent));
  piece.position = position;
  piece.SetScale(1);
  return piece;
}

}  // namespace

void LogicManager::DrawGameMap(const std::vector<Stage>& inStageList, QFStartingPoint& inStartPoint) {
  // Kept in a member because a later shuffle generates with the same rate. It is -1 for a daily
  // puzzle or without a stage row.
  Tile_Forward_rate = !m_dailyPuzzle && CurrentStageInfoData ? CurrentStageInfoData->tile_forward_rate : -1;

  // Taken first, since a replay of a finished board forgets its answers.
  const bool isFresh = !m_dailyPuzzle && std::ranges::none_of(inStageList, [this](const Stage& row) {
    return row.Bonus == 0 && Player().IsHaveCorrectAnswer(CurStage(), row.Word);
  });
  std::vector<std::string> words = GetWordList(inStageList, CurStage());
  // A fresh stage passes the full row count, which meets the first test of IsAnoyyingStage by
  // itself. Otherwise only the words to be laid count: five words against six rows, one of them a
  // bonus, rule an annoying board out.
  const bool isAnnoying = IsAnoyyingStage(isFresh ? CurrentStageWordList.size() : words.size());
  if (Generate(std::move(words), std::nullopt, isAnnoying).BoardList.empty())
    LogError("[LogicManager]curBoardData == null Initializing Board");

  answerSlotListForLogic.clear();
  answerSlotGrids.clear();
  lastAnswerGrid = nullptr;
  // Tiles and boardSize are ready before the two events go out, and the board data has been
  // dropped again by then.
  SlotMakerToUse(inStartPoint);
  SendGameEvent(GameEventType::SetSlotSize);
  SendGameEvent(GameEventType::SetupGrid);
}

std::vector<std::string> LogicManager::GetWordList(const std::vector<Stage>& inStageList, int currentStage) {
  // The empty test comes first because front needs an element. Rows of another stage are not used
  // at all; the whole AllAnswerList is returned, without asking which words were found.
  const bool isAnotherStages = inStageList.empty() || inStageList.front().CurStage != currentStage;
  if (!m_dailyPuzzle && !StoryMode && isAnotherStages) return AllAnswerList;

  std::vector<std::string> all;
  std::vector<std::string> unfound;
  for (const Stage& row : inStageList) {
    if (row.Bonus != 0) continue;
    all.push_back(ToUpper(row.Word));
    if (!Player().IsHaveCorrectAnswer(currentStage, row.Word)) unfound.push_back(all.back());
  }
  // Nothing unfound means a replay: the stored finds are cleared and every answer is laid again. A
  // list without any answer rows ends up here too and returns no words.
  if (!unfound.empty()) return unfound;

  if (m_dailyPuzzle) {
    Player().ClearDailyPuzzleCorrectAnswer();
    Player().ClearAtStageHintData(QFCommon::DAILY_PUZZLE_KEY);
  } else {
    Player().ClearCorrectAnswer();
    Player().ClearStageSavedBoardData();
  }
  return all;
}

// Leaves the new layout in curBoardData, so the caller has to call BoardDataReset when done with
// it.
const BoardData& LogicManager::UpdateBoardData() { return Generate(UnfoundAnswers(), boardSize, false); }

const BoardData& LogicManager::Generate(std::vector<std::string> words, std::optional<BoardSize> oldSize,
                                        bool isAnnoying) {
  for (std::string& word : words) word = ToUpper(word);
  curBoardData = GenerateBoard(
      {.words = std::move(words),
       .contentSize =
           QFGameScene::Exists() ? QFGameScene::Instance().ContentSize() : QFStartingPoint::CalcMaxSize(),
       .oldSize = oldSize,
       .tile_forward_rate = Tile_Forward_rate,
       .allowVertical =
           StoryMode || Player().LastStage() >=
                            GameServiceManager::RemoteInt(&VersionCheck::row_start_stage, kRowStartStage),
       .isAnnoying = isAnnoying},
      Rng());
  if (QFGameScene::Exists()) {
    // The character's cloud stands over the room's top left. A board whose tiles would reach into it, such as
    // a long stage's or a shuffle's that grew taller, is fitted under it; the others keep their larger tiles.
    BoardSize& size = curBoardData->size;
    size = BoardSize::Fitted(QFGameScene::Instance().BoardRoom(*curBoardData), size.MaxWidth, size.MaxHeight);
  }
  // Copied only after the fitting, since tiles and shadows take their positions from boardSize.
  boardSize = curBoardData->size;
  if (!curBoardData->firstAnswerWord.empty())
    LogWarning("열받는 스테이지 열받는 단어 " + ToUtf8(curBoardData->firstAnswerWord));
  // The reference points into curBoardData and ends with its reset.
  return *curBoardData;
}

bool LogicManager::IsAnoyyingStage(size_t wordCount) const {
  if (wordCount != CurrentStageWordList.size()) return false;
  if (!m_dailyPuzzle && !StoryMode) {
    const StageRow* row = DT_KX_StageList::GetStageTableStageInfoData(CurStage());
    if (!row || row->hard_index == 0) return false;
  }
  // The upper bound is left out, so this is 0 or 1: one chance in two. Normal stages get this far
  // only with a hard_index other than 0.
  return Rng().Range(0, 2) == 0;
}

void LogicManager::SlotMakerToUse(QFStartingPoint& inStartPoint) {
  SlotList.clear();
  tableGroupList.clear();
  // Must be set before the loop below, which hangs new shadows under it.
  ShadowParent = inStartPoint.stoneShadowParent;
  for (int col = 0; col < boardSize.MaxWidth; ++col) CreateShadowPop(col);

  // Along each row the groups take two tiles and three in turn.
  int row = -1;
  size_t groupSize = 0;
  for (const BoardChar& cell : curBoardData->BoardList) {
    // Cells have to come row by row. The first one always starts a row, as no row is numbered -1,
    // so back is not called on an empty list. A row of eight tiles gives groups of 2, 3, 2 and 1.
    const bool startsRow = cell.yPos != row;
    if (startsRow || tableGroupList.back()->slotPrefInGroup.size() == groupSize) {
      Node& group = TakeFromPool(QFCommon::GAMETABLEGROUP_POOL, inStartPoint, KXGameTableGroup::kDropStart);
      // groupSize is still that of the group before. Seven tiles from column 0 give GroupCol0.0,
      // GroupCol2.2 and GroupCol5.3.
      group.name = fmt::format("GroupCol{}.{}", cell.xPos, startsRow ? 0 : groupSize);
      group.SetActive(true);
      tableGroupList.push_back(group.Get<KXGameTableGroup>());
      groupSize = startsRow || groupSize == 3 ? 2 : 3;
      row = cell.yPos;
    }
    AddTile(cell, *tableGroupList.back());
  }
  curBoardData.reset();
}

void LogicManager::AddTile(const BoardChar& cell, KXGameTableGroup& group) {
  Node& node = TakeFromPool(QFCommon::GAMESLOTPREF_POOL, group, boardSize.Position(cell));
  const Rect place{node.position, node.position};
  // The first tile replaces the bounds, since a union would keep the area of the board before.
  tileBounds = SlotList.empty() ? place : tileBounds.Union(place);

  GameSlotPref& tile = *node.Get<GameSlotPref>();
  tile.Idx = static_cast<int>(SlotList.size());
  tile.SetBaseTileBG();
  tile.SetWord(cell.alphabet);
  tile.SetTileDebug(cell);
  tile.gameSlotAcitve(false);
  group.SetSlotPrefToGroup(tile);
  SlotList.push_back(tile);
}

Node* LogicManager::CreateShadowPop(int col) {
  // The brackets add an empty handle for a new column, which is filled at once. A shadow that
  // still exists is returned where it stands, even if boardSize has changed; UpdateShadowPosition
  // moves it.
  Handle<Node>& shadow = shadowDictList[col];
  if (!shadow || shadow->IsDestroyed())
    shadow =
        TakeFromPool(QFCommon::GAMESLOTPREF_SHADOW_POOL, *ShadowParent, {boardSize.GetColPosition(col), 0});
  return shadow;
}

Node* LogicManager::OpenShadowPop(int col) {
  // Uses find so that asking for an unknown column adds no entry; the result is then null.
  const auto found = shadowDictList.find(col);
  Node* shadow = found == shadowDictList.end() ? nullptr : found->second.Get();
  if (shadow) shadow->SetActive(true);
  return shadow;
}

void LogicManager::CloseShadowPop(int col) {
  const auto found = shadowDictList.find(col);
  if (found != shadowDictList.end() && found->second) found->second->SetActive(false);
}

void LogicManager::UpdateShadowPosition() {
  for (int col = 0; col < boardSize.MaxWidth; ++col)
    CreateShadowPop(col)->position = {boardSize.GetColPosition(col), 0};
  // Goes over all shadows, not just the current width. When a board shrinks from seven columns to
  // six, the shadow of column 6 is hidden here because no tile stands in row 0 above it.
  for (const auto& [col, shadow] : shadowDictList)
    if (shadow) shadow->SetActive(FindSlotByRowCol(SlotList, 0, col) != nullptr);
}

}  // namespace palvoro
