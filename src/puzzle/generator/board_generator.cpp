/*
 * Sorts the words once, then makes attempts until one is accepted. Each attempt lays words on a
 * fresh draft through the placer, and hands the draft to the finishing steps, which add the
 * leftover letters, let everything fall and centre the result. The frame size is carried from
 * attempt to attempt, so a rejected one passes its growth on.
 */
#include "puzzle/generator/board_generator.h"

#include <algorithm>
#include <functional>

#include "engine/base/strings.h"
#include "puzzle/generator/finishing.h"
#include "puzzle/generator/word_placer.h"

namespace palvoro {
namespace {

// Some sets of words leave too many whole at any size, so the last attempt takes whatever comes.
constexpr int kMaxAttempts = 12;
// A board that has grown this wide is sized afresh.
constexpr int kResetWidth = 10;
constexpr float kWholeWordShare = 0.15f;
constexpr float kSwapShare = 0.3f;
constexpr int kMinLengthsToSwap = 4;

using Words = std::vector<std::u32string>;

int Count(const auto& list) { return static_cast<int>(list.size()); }

// Exchanges some words with slightly shorter ones, so that boards differ more. The longest stay in front.
void SwapNeighbouringLengths(Words& words, Random& random) {
  // Relies on the words being sorted by length, which brings equal lengths together and lists them
  // in falling order.
  std::vector<int> lengths;
  for (const auto& word : words)
    if (lengths.empty() || lengths.back() != Count(word)) lengths.push_back(Count(word));
  if (Count(lengths) < kMinLengthsToSwap) return;

  // Searches the whole list, since earlier exchanges may have broken the sorting. Exchanges keep
  // the number of words of each length, so `places` is not empty.
  const auto pick = [&](int length) -> std::u32string& {
    std::vector<int> places;
    for (int i = 0; i < Count(words); ++i)
      if (Count(words[i]) == length) places.push_back(i);
    return words[places[random.Range(0, Count(places))]];
  };
  // Starting at -1 gives at least one exchange; 12 words give five, for k from -1 to 3.
  for (int k = -1; static_cast<float>(k) < kSwapShare * static_cast<float>(words.size()); ++k) {
    // Index 0 is left out to protect the longest words, and the last because it has no shorter
    // neighbour. Lengths 8, 6, 5, 4 allow the pairs 6 and 5, or 5 and 4.
    const int index = random.Range(1, Count(lengths) - 1);
    auto& longer = pick(lengths[index]);
    longer.swap(pick(lengths[index + 1]));
  }
}

// Deals out which words are laid backwards.
class ReverseQuota {
 public:
  ReverseQuota(int quota, int wordCount) : byChance(quota < 0), reversedLeft(quota), wordsLeft(wordCount) {}

  bool Draw(Random& random) {
    if (byChance) return random.Range(0, 2) == 0;
    // The chance is reversed words left over draws left, so a full series of draws meets the quota
    // exactly. With 2 of 5, the first draw has a chance of 2/5 and, if it succeeds, the next has
    // 1/4.
    const bool reversed = random.Range(0, wordsLeft--) < reversedLeft;
    reversedLeft -= reversed;
    return reversed;
  }

 private:
  bool byChance;
  int reversedLeft;
  int wordsLeft;
};

class Generator {
 public:
  Generator(const BoardRequest& request, Random& random) : request(request), random(random) {
    for (const auto& word : request.words)
      if (!word.empty()) words.push_back(ToLetters(word));
    std::ranges::stable_sort(words, std::greater{}, &std::u32string::size);
    // Counted before a word is set aside, so that the frame has room for that word too.
    for (const auto& word : words) totalWordLength += Count(word);
    if (!words.empty()) maxWordLength = Count(words.front());
    if (request.isAnnoying && words.size() > 1) {
      setAside = std::move(words.back());
      words.pop_back();
    }
  }

  BoardData Generate() {
    BoardSize size = request.oldSize.value_or(BoardSize{});
    BoardSize firstSize;
    for (int attempt = 1;; ++attempt) {
      Words order = words;
      // Without an old size the 0 x 0 frame fails this test, so the first attempt gets a new size
      // and exchanged lengths. A frame that is kept leaves the words longest first.
      if (!CanKeep(size)) {
        size = BoardSize::ForWords(request.contentSize, totalWordLength, maxWordLength);
        SwapNeighbouringLengths(order, random);
      }
      const bool isLast = attempt == kMaxAttempts;
      if (attempt == 1) firstSize = size;
      if (isLast) size = firstSize;
      // An attempt can be given up only while whole words are limited. The last one has no limit,
      // which guarantees that the loop ends.
      if (auto data = Attempt(order, size, !isLast)) return std::move(*data);
    }
  }

 private:
  bool CanKeep(BoardSize size) const {
    return size.MaxWidth >= maxWordLength && size.MaxWidth < kResetWidth &&
           size.MaxWidth * size.MaxHeight > totalWordLength;
  }

  // An attempt that is given up leaves `size` grown for the next.
  std::optional<BoardData> Attempt(const Words& order, BoardSize& size, bool limitWholeWords) {
    DraftBoard board(size.MaxWidth, size.MaxHeight);
    WordPlacer placer(board, random);
    ReverseQuota quota(request.tile_forward_rate, Count(request.words));
    std::u32string leftovers;
    for (const auto& word : order) {
      // The last word is kept horizontal. The comparison is by text, so an equal word earlier in
      // the order is kept horizontal as well.
      const auto run = placer.MakeRoom(Count(word), request.allowVertical && word != order.back());
      if (!run) {
        leftovers += word;
        continue;
      }
      placer.Lay(*run, word, quota.Draw(random));
      if (limitWholeWords && GrowIfTooManyWhole(placer.Placed(), size)) return std::nullopt;
    }

    // Leftovers go in before the set-aside word, whose laying scrambles the letters already there.
    ChargeEmptySlot(board, leftovers, placer.OpenedColumns());
    if (!setAside.empty()) MakeAnnoyingBoard(board, setAside, Count(placer.Placed()), random);
    BoardData data = RemoveBlankBox(board);
    MoveBoardCenter(data, request.contentSize, maxWordLength, totalWordLength);
    data.firstAnswerWord = setAside;
    return data;
  }

  bool GrowIfTooManyWhole(const std::vector<PlacedWord>& placed, BoardSize& size) const {
    int vertical = 0;
    int horizontal = 0;
    for (const PlacedWord& word : placed)
      if (word.IsWhole()) ++(word.vertical ? vertical : horizontal);
    // Of 12 words, 0.15 x 12 = 1.8 is cut to 1, and one more makes 2, so the third whole word ends
    // the attempt.
    const int limit = static_cast<int>(kWholeWordShare * static_cast<float>(words.size())) + 1;
    if (vertical + horizontal <= limit) return false;
    // Growth favours the direction with fewer whole words; a tie widens the board.
    ++(vertical < horizontal ? size.MaxHeight : size.MaxWidth);
    return true;
  }

  const BoardRequest& request;
  Random& random;
  Words words;              // longest first
  std::u32string setAside;  // the word that an annoying board leaves whole
  int totalWordLength = 0;
  int maxWordLength = 0;
};

}  // namespace

BoardData GenerateBoard(const BoardRequest& request, Random& random) {
  return Generator(request, random).Generate();
}

}  // namespace palvoro
