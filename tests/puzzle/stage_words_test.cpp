/*
 * Checks the steps by which words reach a stage: rows parsed from a file, a daily list drawn from
 * a table and from cleared stages, and a story sentence split around its answers. The parser and
 * the sentence code are called with literal text, while the daily draw gets its words through two
 * functions that a fixture supplies. Nothing here opens a file or a screen.
 */
#include "puzzle/rules/story_sentence.h"
#include "puzzle/stage/daily_words.h"
#include "puzzle/stage/stage_file.h"

namespace palvoro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Columns are found by these names, and the match is exact: " Word" with a space counts as a
// missing "Word".
const std::string kHeader = "Stage,Bonus,oder_idx,Word,Dictionary";

std::vector<std::string> WordsOf(const std::vector<Stage>& rows) {
  std::vector<std::string> words;
  for (const Stage& row : rows) words.push_back(row.Word);
  return words;
}

TEST(StageFile, ReadsRowsWhateverTheLineBreaks) {
  for (const std::string end : {"\n", "\r\n", "\n\r", "\r"}) {
    // The sixth field has no column and is ignored, and both the blank line and the row of bare
    // commas are skipped. Halves round to the even number: 2.5 gives 2 and 3.5 gives 4.
    const StageFile file = ParseStageFile(
        "7", kHeader + end + "7,0,2.5,Cat,cat,extra" + end + end + ",,,," + end + "7,1,3.5,개,개" + end);
    ASSERT_THAT(WordsOf(file.rows), ElementsAre("Cat", "개"));
    EXPECT_EQ(std::tuple(file.rows[0].CurStage, file.rows[0].AnswerOrderIdx, file.rows[0].DictionaryWord),
              std::tuple(7, 2, "cat"));
    EXPECT_EQ(std::pair(file.rows[1].Bonus, file.rows[1].AnswerOrderIdx), std::pair(1, 4));
  }
}

TEST(StageFile, CleansFieldsAndTakesOnlyDigitsForNumbers) {
  // A word made of digits comes back as a plain number, so 007 loses its zeros. NAN and INFINITY,
  // which common number parsers accept, must stay words.
  const std::pair<std::string, std::string> cases[] = {{"\"A,B\"", "A,B"},   {"O\\'CLOCK", "O'CLOCK"},
                                                       {"\"\"HI\"\"", "HI"}, {"007", "7"},
                                                       {"NAN", "NAN"},       {"INFINITY", "INFINITY"}};
  for (const auto& [field, word] : cases)
    EXPECT_THAT(WordsOf(ParseStageFile("1", kHeader + "\n1,0,1," + field + ",x").rows), ElementsAre(word));
}

TEST(StageFile, AMalformedFileNamesItsLineAndGivesNoWords) {
  // Blank lines count towards the line number: header 1, CAT 2, blank 3, DOG 4. An empty text is
  // no error; it simply gives no rows.
  const std::pair<std::string, std::string> cases[] = {
      {kHeader + "\n1,0,1,CAT,cat\n\n1,0,2,DOG", "9.csv, line 4: \"Dictionary\" is missing"},
      {kHeader + "\n1,no,1,CAT,cat", "9.csv, line 2: \"Bonus\" is not a number"},
      {kHeader + "\n1,0,1e20,CAT,cat", "9.csv, line 2: \"oder_idx\" is not a number"},
      {kHeader + "\n1,0,1,,cat", "9.csv, line 2: \"Word\" is empty"},
      {"Stage,Bonus,oder_idx, Word,Dictionary\n1,0,1,CAT,cat", "9.csv, line 2: \"Word\" is missing"},
      {kHeader + "\n1,0,1,C\tT,cat", "9.csv, line 2: \"Word\" holds a character that is not a letter"},
      {kHeader + "\n1,0,1,CA\xC3,cat", "9.csv, line 2: \"Word\" holds a character that is not a letter"},
      // An answer too short to be dragged, unlike a bonus word.
      {kHeader + "\n1,1,1,OX,ox\n1,0,1,OX,ox", "9.csv, line 3: \"Word\" is too short"},
      {"", ""}};
  for (const auto& [text, error] : cases) {
    const StageFile file = ParseStageFile("9.csv", text, ShortestAnswer(E_PuzzleLanguage::French));
    EXPECT_EQ(file.error, error);
    EXPECT_THAT(file.rows, IsEmpty());
  }
}

class DailyWords : public testing::Test {
 protected:
  DailyWords() {
    // Seven words, all of three letters, so a list of that length runs out after seven draws.
    for (const char* word : {"ant", "bee", "cow", "dog", "eel", "fox", "gnu"})
      table.emplace_back().Word = word;
    sources.wordsOfLength = [this](int length) {
      CustomList<DailyWordRow> rows;
      for (const DailyWordRow& row : table)
        if (LetterCount(row.Word) == length) rows.push_back(&row);
      return rows;
    };
    // Of the two rows, "long" has four letters and does not fit a length of 3. The other is new on
    // every call, so own words do not run out.
    sources.anyClearedStage = [this] {
      std::vector<Stage> rows(2);
      rows[0].Word = "long";
      rows[1].Word = fmt::format("my{}", ++ownWords);
      return rows;
    };
  }

  std::vector<DailyWordRow> table;
  DailyWordSources sources;
  int ownWords = 0;
  Random random{1};
};

TEST_F(DailyWords, NeverRepeatAndSkipALengthThatIsUsedUp) {
  // Nine places ask for three letters and one for nine. The table has seven words of the first
  // length and none of the second, so three places stay empty.
  sources.lengths = {3, 3, 3, 9, 3, 3, 3, 3, 3, 3};
  EXPECT_THAT(WordsOf(DrawDailyWords(sources, random)),
              testing::UnorderedElementsAre("ANT", "BEE", "COW", "DOG", "EEL", "FOX", "GNU"));
}

TEST_F(DailyWords, AShareComesFromClearedStages) {
  sources.lengths.assign(7, 3);
  // The share is rounded, not cut: 14% of 7 is 0.98 and gives 1, and 30% is 2.1 and gives 2.
  // Percentages beyond 0 to 100 act as the nearest end.
  for (const auto& [percent, replaced] : {std::pair(0, 0), {30, 2}, {14, 1}, {250, 7}, {-5, 0}}) {
    sources.ownWordPercent = percent;
    // Keeps the number to one digit; "my10" would have four letters and no longer fit.
    ownWords = 0;
    const auto words = WordsOf(DrawDailyWords(sources, random));
    EXPECT_EQ(std::ranges::count_if(words, [](const auto& word) { return word.starts_with("MY"); }), replaced)
        << percent;
  }
}

TEST(StorySentence, BreaksAroundItsGapsAndDropsThoseWithoutAnAnswer) {
  const auto fits = [](const std::string& line) { return line.size() <= 16; };
  // The number in braces is an index into the answers, so {1} is "cats". {7} has no answer and is
  // dropped, while {x} is no number and stays as text.
  EXPECT_THAT(BreakSentence("I saw {1}{7} in {0}. {x}", {"Paris", "cats"}, fits),
              ElementsAre(SentenceLine{{"I saw  "}, {"cats", true}, {"   "}},
                          SentenceLine{{"in  "}, {"Paris", true}, {" .  "}}, SentenceLine{{"{x}  "}}));
  // The sentence supplies case and accents; a word that it does not contain comes back unchanged.
  EXPECT_EQ(SpeltAsIn("Un été à Paris", "PARIS"), "Paris");
  EXPECT_EQ(SpeltAsIn("Un été à Paris", "ROME"), "ROME");
}

TEST(StorySentence, AHiddenWordIsRevealedALetterAtATime) {
  std::string text = HiddenWord::RevealNext(HiddenWord::Hide("서울"));
  // The revealed letter moves out in front of the tag that encloses the hidden rest. A hint is
  // possible as long as a letter is left inside.
  EXPECT_EQ(text, "서[ffffff00]울[-]");
  EXPECT_TRUE(HiddenWord::CanShowHint(text));
  text = HiddenWord::RevealNext(text);
  EXPECT_FALSE(HiddenWord::CanShowHint(text));
  EXPECT_EQ(HiddenWord::Plain(text), "서울");
}

}  // namespace
}  // namespace palvoro
