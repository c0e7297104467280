// The steps that turn a draft into a board that can be played, in the order in which they are taken.
#pragma once

#include <span>
#include <string>

#include "engine/base/random.h"
#include "puzzle/generator/draft_board.h"

namespace palvoro {

// Puts the letters of words that found no place into free cells, from the bottom left. The avoided columns
// are used only when the others are full.
void ChargeEmptySlot(DraftBoard& board, std::u32string_view letters, std::span<const int> avoidedColumns);

// Scrambles the board and lays one whole word on top of it. The board must hold a letter, and grows if need
// be.
void MakeAnnoyingBoard(DraftBoard& board, std::u32string word, int wordNumber, Random& random);

// Lets every letter fall and closes the empty columns between the others.
BoardData RemoveBlankBox(const DraftBoard& board);

// Centres the tiles and sets the frame, one column narrower or wider where that makes the margins equal.
void MoveBoardCenter(BoardData& data, Vec2 contentSize, int maxWordLength, int totalWordLength);

}  // namespace palvoro
