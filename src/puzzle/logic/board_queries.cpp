/*
 * Answers questions about the board without changing it: whether tiles or letters agree with the
 * generated layout, and which tiles belong together by distance, column or word. The two layout
 * checks say no when there is no board data.
 */
#include "puzzle/board/tile_drag.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {

bool LogicManager::isSameBoard(const TileList& tiles) const {
  if (!curBoardData) return false;
  bool matched = false;
  for (const BoardChar& cell : curBoardData->BoardList) {
    const GameSlotPref* tile = FindSlotByRowCol(tiles, cell.yPos, cell.xPos);
    // A cell without a tile is passed over, but one differing letter decides. Tiles on three of
    // ten cells are enough if all three agree; no tile on any cell gives false.
    if (tile && tile->word() != cell.alphabet) return false;
    matched |= tile != nullptr;
  }
  return matched;
}

bool LogicManager::CheckCurBoardDataIsCorrect() const {
  if (!curBoardData) return false;
  std::u32string wanted;
  for (const Stage& row : CurrentStageWordList)
    if (row.Bonus == 0) wanted += ToLetters(ToUpper(row.Word));
  std::u32string laid;
  for (const BoardChar& cell : curBoardData->BoardList) laid += cell.alphabet;
  // Compares which letters there are and how often, not where they lie. Found answers are included
  // in the wanted letters.
  return std::ranges::is_permutation(laid, wanted);
}

TileList LogicManager::GetSortedSlotListByDisPoint(const Node& basePoint) const {
  struct SlotSortData {
    float distance;
    Handle<GameSlotPref> obj;
  };
  std::vector<SlotSortData> order;
  for (const auto& tile : SlotList)
    if (tile) order.push_back({(tile->GetNode().WorldPosition() - basePoint.WorldPosition()).Length(), tile});

  // Sorting by exchange mixes the tiles that are equally far, which gives the wave its ragged front.
  TileList sorted;
  for (auto nearest = order.begin(); nearest != order.end(); ++nearest) {
    // For tiles A, B, C at distances 2, 2, 1 the exchange of A and C gives C, B, A, so B now comes
    // before A.
    for (auto other = nearest + 1; other != order.end(); ++other)
      if (nearest->distance > other->distance) std::iter_swap(nearest, other);
    sorted.push_back(nearest->obj);
  }
  return sorted;
}

std::map<int, TileList> LogicManager::GetSameColSlotList() const {
  std::map<int, TileList> columns;
  for (const auto& tile : SlotList)
    if (tile) columns[tile->xPos].push_back(tile);
  return columns;
}

TileList LogicManager::GetGameSlotPrefs(const std::string& inWord) const {
  TileList tiles;
  for (const auto& tile : SlotList) {
    if (!tile) continue;
    for (const std::string& word : tile->SlotWordList)
      if (ToUpper(word) == inWord) tiles.push_back(tile);
  }
  for (const std::string& letter : CutWords(inWord)) {
    const auto tile = std::ranges::find_if(tiles, [&](const auto& each) { return each->Word() == letter; });
    // Each letter sends its first matching tile to the end. T, A, C for CAT becomes T, A, C, then
    // T, C, A, then C, A, T. Of two equal letters the second takes the other tile, as the first
    // has moved behind it.
    if (tile != tiles.end()) std::rotate(tile, tile + 1, tiles.end());
  }
  return tiles;
}

}  // namespace palvoro
