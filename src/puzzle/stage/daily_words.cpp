/*
 * Draws one unused word for each wanted length, then tries to exchange the first few for words
 * from cleared stages. Both steps ask the same isNew test, which sees the list as it stands at
 * that moment.
 */
#include "puzzle/stage/daily_words.h"

#include <algorithm>
#include <cmath>

#include "core/common.h"

namespace palvoro {
namespace {

Stage DailyRow(const std::string& word, const std::string& dictionaryWord) {
  Stage row;
  row.CurStage = QFCommon::DAILY_PUZZLE_KEY;
  row.Word = ToUpper(word);
  row.DictionaryWord = dictionaryWord;
  return row;
}

int OwnWordCount(int percent, size_t words) {
  const float share = static_cast<float>(std::clamp(percent, 0, 100)) * 0.01f * static_cast<float>(words);
  // Rounding to a tenth before cutting off the fraction absorbs float error: 2.9999998 counts as
  // 3, while half of 5 words, 2.5, still gives 2.
  return static_cast<int>(std::nearbyint(share * 10.0) / 10);
}

}  // namespace

std::vector<Stage> DrawDailyWords(const DailyWordSources& sources, Random& random) {
  std::vector<Stage> words;
  const auto isNew = [&words](const std::string& word) {
    return std::ranges::count(words, ToUpper(word), &Stage::Word) == 0;
  };

  for (const int length : sources.lengths) {
    auto pool = sources.wordsOfLength(length);
    while (!pool.empty()) {
      const auto drawn = pool.begin() + random.Range(0, static_cast<int>(pool.size()));
      if (isNew((*drawn)->Word)) {
        words.push_back(DailyRow((*drawn)->Word, (*drawn)->Dictionary));
        break;
      }
      // Each word already in use leaves the pool, so the loop ends with a new word or an empty
      // pool.
      pool.erase(drawn);
    }
  }

  const int ownWords = OwnWordCount(sources.ownWordPercent, words.size());
  for (int i = 0; i < ownWords; ++i) {
    // Each place gets one try. If the stage has no unused answer of the same length, the drawn
    // word stays, so the percentage is an upper limit.
    const std::vector<Stage> stage = sources.anyClearedStage();
    const auto own = std::ranges::find_if(stage, [&](const Stage& row) {
      return row.Bonus == 0 && row.GetSize() == words[i].GetSize() && isNew(row.Word);
    });
    if (own != stage.end()) words[i] = DailyRow(own->Word, own->DictionaryWord);
  }
  return words;
}

}  // namespace palvoro
