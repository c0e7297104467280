// How the rows of answer slots are spread over lines, and how far they must shrink to fit above the board.
#pragma once

#include <span>
#include <vector>

namespace palvoro {

struct SlotLayout {
  float scale = 1;
  std::vector<int> lineOfWord;  // from 0, for each word
  bool firstWordOverflows = false;
};

// `wordLengths` come shortest first. Korean slots, whose words are short, are kept from growing large.
SlotLayout LayOutSlots(std::span<const int> wordLengths, float lineWidth, bool korean);

}  // namespace palvoro
