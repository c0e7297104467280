// The words that players meet: every stage of the journey and of the story, read as the game reads them in
// each puzzle language, and the lists that bonus words, daily puzzles and the dictionary come from.
#include <regex>

#include "content/content_fixture.h"
#include "core/tables/bonus_tables.h"
#include "core/tables/caption_table.h"
#include "core/tables/daily_puzzle_tables.h"
#include "core/tables/stage_tables.h"
#include "player/shared_data_manager.h"
#include "puzzle/stage/stage_file.h"
#include "services/local/local_dictionary.h"

namespace palvoro {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::SizeIs;

// With ten stages to a destination this makes 300, the id that the last stage must have in each
// puzzle language.
constexpr int kDestinations = 30;
constexpr int kChapters = 10;
constexpr int kLeastChapterStages = 6;
constexpr int kLeastLayouts = 10;
constexpr int kLeastDailyWords = 1000;
constexpr int kDailyChoice = 5;  // words to draw from for each that a layout asks for

// Ties the three names of one puzzle language together, so that a single loop can run the same
// checks for each. The pointer to member picks the caption column at run time: row->*ownCaption
// reads caption_kr for Korean.
struct Puzzle {
  E_PuzzleLanguage language;
  std::string suffix;                   // of its sheets
  std::string CaptionRow::*ownCaption;  // the column of its language in the captions
};

// English must stay first, since the bonus list test plays kLanguages[0] as English.
const Puzzle kLanguages[] = {{E_PuzzleLanguage::English, "en", &CaptionRow::caption_en},
                             {E_PuzzleLanguage::Korean, "kr", &CaptionRow::caption_kr},
                             {E_PuzzleLanguage::French, "fr", &CaptionRow::caption_french}};

// The tests call Play for a language, walk its sheets, and hand each row to the Expect helpers,
// which look up captions, stage files and dictionary entries. A fatal check in a helper leaves
// only that helper, so the walk goes on to the next row.
class JourneyWords : public ContentTest {
 protected:
  // A topic or a story line is written in its puzzle's language, and in English for everyone else.
  void ExpectWrittenFor(const Puzzle& puzzle, const std::string& id) const {
    // An unknown id gives null, and the fatal check below then returns before the row is read.
    const CaptionRow* row = captions.ValueOr(id);
    ASSERT_NE(row, nullptr) << "no caption " << id;
    EXPECT_NE(row->caption_en, "") << id;
    EXPECT_NE(row->*puzzle.ownCaption, "") << id << " in " << puzzle.suffix;
  }

  void Play(const Puzzle& puzzle) {
    // The choice is shared state: lookups such as GetStageTableLastStageID take no language and
    // follow it. Call this before them, or they answer for the language chosen last.
    SharedDataManager::Instance().SetPuzzleLanguage(puzzle.language);
    ASSERT_EQ(PuzzleLanguage(), puzzle.language);
  }

  // The definition that a player who taps the word would read, in English and, for Korean, in Korean too.
  void ExpectDefined(const Puzzle& puzzle, const std::string& word) const {
    const bool korean = puzzle.language == E_PuzzleLanguage::Korean;
    std::string asked = ToLower(word);
    if (puzzle.language == E_PuzzleLanguage::French) {
      // French words are looked up through their English counterpart, in en.tsv. A missing
      // counterpart becomes an empty string, which the next check stops before the dictionary is
      // asked.
      asked = ToLower(DT_KX_BonusFR::GetEngBonusWord(word).value_or(""));
      ASSERT_NE(asked, "") << word << " has no English counterpart in DT_KX_BonusFR";
    }
    const auto file = device.paths.assets / "dictionary" / (korean ? "kr.tsv" : "en.tsv");
    // Korean asks kr.tsv twice, for the entry in "ko" and then in "en". For English and French
    // both rounds ask for "en".
    for (const std::string region : {korean ? "ko" : "en", "en"}) {
      const auto entry = FindInDictionary(file, asked, region);
      ASSERT_TRUE(entry) << word << " (" << asked << ") has no definition in " << file.filename();
      EXPECT_THAT(entry->definitions, Contains(testing::Not(""))) << word;
      EXPECT_EQ(entry->lang, region) << word;
    }
  }

  // The words of a stage, as its file gives them: answers only, numbered from 1, each a word the game knows.
  std::vector<Stage> ExpectSoundStageFile(const Puzzle& puzzle, StageSet set, int number) const {
    SCOPED_TRACE(fmt::format("{}/{}/{}StageFile.csv", set == StageSet::Story ? "story" : "stages",
                             puzzle.suffix, number));
    // Read for the language passed in, and returned so that the story test can match the number of
    // words against the gaps in its line. The checks here are non-fatal, because gtest's fatal
    // ones need a function that returns void.
    const auto words = ReadStageFile(set, puzzle.language, number);
    EXPECT_THAT(words.size(), AnyOf(3, 4, 5, 6, 7, 8, 9, 10));
    std::set<std::string> seen;
    for (int order = 1; const Stage& word : words) {
      SCOPED_TRACE(word.Word);
      EXPECT_EQ(word.CurStage, number);
      EXPECT_EQ(word.Bonus, 0) << "a bonus row costs a flawless game its third star";
      // The order must follow the file without a break: three words are numbered 1, 2, 3.
      EXPECT_EQ(word.AnswerOrderIdx, order++);
      // Upper case makes "Cat" and "CAT" the same word; insert reports false for the second of
      // them.
      EXPECT_TRUE(seen.insert(ToUpper(word.Word)).second) << "twice in one stage";
      EXPECT_EQ(ToLower(word.Word), ToLower(word.DictionaryWord));
      // French has a bonus table of its own, while English and Korean are looked up in the same
      // one.
      const bool known = puzzle.language == E_PuzzleLanguage::French
                             ? DT_KX_BonusFR::CheckBonusWordInTable(word.Word)
                             : KX_DT_Bonus::CheckBonusWordInTable(word.Word);
      EXPECT_TRUE(known) << "an answer that is not in the bonus words";
      ExpectDefined(puzzle, word.Word);
    }
    return words;
  }

  // Must be declared before captions, which holds pointers to these rows: members are built in
  // order and destroyed in reverse, so the rows outlive the pointers.
  const Sheet<CaptionRow> captionRows = Read<CaptionRow>("DT_KX_Caption", "caption_list");
  const CustomDic<std::string, const CaptionRow*> captions = captionRows.KeyedBy(&CaptionRow::caption_id);
};

TEST_F(JourneyWords, EveryStageOfTheJourneyIsWholeAndItsWordsAreKnown) {
  for (const Puzzle& puzzle : kLanguages) {
    Play(puzzle);
    const int last = DT_KX_StageList::GetStageTableLastStageID();
    EXPECT_EQ(last, kDestinations * kStagesPerGroup) << "DT_KX_StageList.values, " << puzzle.suffix;
    EXPECT_THAT(Read<GroupRow>("DT_KX_StageList", "group_" + puzzle.suffix).All(), SizeIs(kDestinations));
    EXPECT_THAT(Read<PhotoRow>("DT_KX_Photostory", "reward").All(), SizeIs(kDestinations));
    ForEachRow<PhotoRow>("DT_KX_Photostory", "reward",
                         [](const PhotoRow& photo, int number) { EXPECT_EQ(photo.idx, number); });

    // Gathers the distinct values of each setting over all stages of one language. It starts empty
    // for each language, so variety in English cannot make up for a lack of it in French.
    std::map<std::string, std::set<int>> spread;
    ForEachRow<StageRow>("DT_KX_StageList", "stageinfo_" + puzzle.suffix, [&](const StageRow& row) {
      ExpectSoundStageFile(puzzle, StageSet::Normal, row.idx);
      ExpectWrittenFor(puzzle, row.question);
      // The text "0" stands for no caption in these columns, so a journey stage must have no
      // answer hint.
      EXPECT_EQ(row.answer_hint, "0");
      if (puzzle.language != E_PuzzleLanguage::Korean) {
        EXPECT_NE(row.result_hint, "0") << "no travel line";
      }
      if (row.sub_order_idx == 1) {
        EXPECT_NE(row.chapter_title, "0");
        EXPECT_NE(row.chapter_caption, "0");
      }
      spread["coin word"].insert(row.coin_index);
      spread["hard"].insert(row.hard_index);
      spread["missed-word mission"].insert(row.mission_miss);
      spread["try mission"].insert(row.mission_try);
      spread["time mission"].insert(row.mission_time);
      // Only the sign matters here: a rate of -30 becomes -1, 0 stays 0 and 45 becomes 1. The
      // check after the loop wants all three.
      spread["backward words"].insert(std::clamp(row.tile_forward_rate, -1, 1));
      spread["stamp"].insert(static_cast<int>(row.rwd_type));
    });
    SCOPED_TRACE(puzzle.suffix);
    // A single stage with the value 1 is enough for each kind.
    for (const char* kind : {"coin word", "hard", "missed-word mission", "try mission", "time mission"})
      EXPECT_THAT(spread[kind], Contains(1)) << "no stage has a " << kind;
    EXPECT_THAT(spread["backward words"], testing::IsSupersetOf({-1, 0, 1}));
    for (E_ItemType stamp : {E_ItemType::Gold, E_ItemType::Magnifying, E_ItemType::Light, E_ItemType::Shuffle,
                             E_ItemType::Theme})
      EXPECT_THAT(spread["stamp"], Contains(static_cast<int>(stamp)))
          << "no stamp of type " << EnumName(stamp);
  }
}

TEST_F(JourneyWords, TheStoryHasTenChaptersWhoseLinesHoldEveryAnswer) {
  // Takes the number out of a gap such as {2}; the closing brace must follow the digits at once.
  const std::regex gap(R"(\{(\d+)\})");
  for (const Puzzle& puzzle : kLanguages) {
    Play(puzzle);
    // After the loop these hold the last row's number and its chapter, which the totals in the
    // values sheet must equal.
    int stages = 0, chapters = 0;
    std::map<int, int> perChapter;
    ForEachRow<StageRow>(
        "DT_KX_Storymode", "stageinfo_" + puzzle.suffix, [&](const StageRow& row, int number) {
          EXPECT_EQ(row.idx, number);
          EXPECT_EQ(row.order_idx, number);
          EXPECT_EQ(row.photo_gidx, row.gidx) << "a chapter is told beside its destination's photo";
          ++perChapter[row.gidx];
          stages = number, chapters = row.gidx;
          const auto words = ExpectSoundStageFile(puzzle, StageSet::Story, row.idx);
          ExpectWrittenFor(puzzle, row.result_hint);
          // Gaps count from 0 although answers are numbered from 1: four words want gaps 0, 1, 2
          // and 3.
          std::set<int> wanted;
          for (int index = 0; index < std::ssize(words); ++index) wanted.insert(index);
          // Every sheet carries the line in all three languages; its own language's holds its answers.
          const std::string& line = puzzle.language == E_PuzzleLanguage::Korean   ? row.answer_hint_kr
                                    : puzzle.language == E_PuzzleLanguage::French ? row.answer_hint_fr
                                                                                  : row.answer_hint;
          // A set leaves the order free, so {2} may stand before {0} where the sentence needs it.
          // A line for four words without {3} fails, and so does one with {4}.
          std::set<int> gaps;
          for (std::sregex_iterator match(line.begin(), line.end(), gap), end; match != end; ++match)
            gaps.insert(std::stoi(match->str(1)));
          EXPECT_EQ(gaps, wanted) << "each answer has one gap: " << line;
        });
    SCOPED_TRACE(puzzle.suffix);
    EXPECT_EQ(chapters, kChapters);
    for (const auto& [chapter, count] : perChapter)
      EXPECT_GE(count, kLeastChapterStages) << "chapter " << chapter;
    EXPECT_EQ(DT_KX_Storymode::GetLastStageIdx(), stages) << "DT_KX_Storymode.values";
    EXPECT_EQ(DT_KX_Storymode::GetLastGroupIdx(), chapters) << "DT_KX_Storymode.values";
    EXPECT_EQ(DT_KX_Storymode::GetStageTableLastStageID(), stages) << "DT_KX_Storymode.values";
  }
}

TEST_F(JourneyWords, DailyPuzzlesHaveLayoutsAndWordsToSpare) {
  for (const Puzzle& puzzle : kLanguages) {
    Play(puzzle);
    SCOPED_TRACE(puzzle.suffix);
    // If one layout needs two words of length 4 and one of length 5, and another needs one and
    // two, this ends as two of each.
    std::map<int, int> asked;  // the most words of a length that one layout needs
    for (auto difficulty : EnumValues<E_DailyPuzzleDifficulty>()) {
      const auto& layouts = KX_DT_Dailyword::GetDailyWordMapData(difficulty);
      EXPECT_GE(std::ssize(layouts), kLeastLayouts) << EnumName(difficulty);
      for (const DailyLayoutRow* layout : layouts) {
        // Counted afresh for each layout, since the needs of different layouts are not added up.
        std::map<int, int> lengths;
        for (int length : layout->WordLengths()) ++lengths[length];
        for (const auto& [length, count] : lengths) asked[length] = std::max(asked[length], count);
      }
    }
    const auto words = Read<DailyWordRow>("KX_DT_Dailyword", "words_" + puzzle.suffix);
    EXPECT_GE(std::ssize(words.All()), kLeastDailyWords);
    // A length that some layout needs twice must have at least ten words in the list of the
    // language being played.
    for (const auto& [length, count] : asked)
      EXPECT_GE(std::ssize(KX_DT_Dailyword::GetDailyWordWordData(length)), kDailyChoice * count)
          << "too few daily words of length " << length;
    for (int number = 0; const DailyWordRow* row : words.All()) {
      SCOPED_TRACE(fmt::format("KX_DT_Dailyword.words_{}, row {}: {}", puzzle.suffix, ++number, row->Word));
      ExpectDefined(puzzle, row->Word);
    }
  }
}

TEST_F(JourneyWords, TheBonusListsAreLargeSortedAndClean) {
  // English and Korean share a list; Hangul sorts after every Latin letter.
  const auto isKorean = [](const std::string& word) { return word >= "\uAC00"; };
  // Filled across both files and checked after the loop, because the first file feeds two of the
  // counts.
  std::map<std::string, size_t> counts;
  for (const auto& [name, french] :
       {std::pair("KX_DT_Bonus.words.txt", false), {"DT_KX_BonusFR.words.txt", true}}) {
    // A file that cannot be read gives no words, which would pass the sorting check; the least
    // counts further down catch it.
    const auto text = platform::ReadFile(device.paths.assets / "tables" / name).value_or("");
    std::vector<std::string> words;
    // The word ends at the first tab. Without one, find gives npos and substr keeps the whole
    // line.
    for (const auto& line : Split(text, '\n'))
      if (!line.empty()) words.push_back(line.substr(0, line.find('\t')));
    // The order is that of the UTF-8 bytes, in which É comes after Z. Words sorted by a language's
    // own rules would fail here.
    EXPECT_TRUE(std::ranges::is_sorted(words)) << name << " is searched by bisection";
    for (const auto& word : words) {
      // Hangul has no case, so ToUpper should leave it as it is, and Korean words meet the same
      // rule.
      if (word != ToUpper(word) || word.find(' ') != word.npos) ADD_FAILURE() << name << ": " << word;
      ++counts[french ? "fr" : isKorean(word) ? "kr" : "en"];
    }
  }
  EXPECT_GE(counts["en"], 50'000u);
  EXPECT_GE(counts["fr"], 100'000u);
  EXPECT_GE(counts["kr"], 25'000u);

  // The Korean word below must be found although English is being played, as the two share their
  // list.
  Play(kLanguages[0]);
  for (const char* word : {"COLOUR", "WALKED", "학교"}) EXPECT_TRUE(KX_DT_Bonus::CheckBonusWordInTable(word));
  // Vulgar words, one in each language of the shared list, must be refused.
  for (const char* word : {"BITCHES", "병신"}) EXPECT_FALSE(KX_DT_Bonus::CheckBonusWordInTable(word));
  EXPECT_TRUE(DT_KX_BonusFR::CheckBonusWordInTable("PÉDALE"));
  EXPECT_FALSE(DT_KX_BonusFR::CheckBonusWordInTable("MERDES"));
}

TEST_F(JourneyWords, ThePrologueWordsAreDefined) {
  for (const char* word : {"luma", "vesk"}) {
    // The language is passed in, so this needs no call to Play.
    const auto entry = FindInDictionary(device.paths.assets / "dictionary/en.tsv", word, "en");
    EXPECT_TRUE(entry) << word;
  }
}

}  // namespace
}  // namespace palvoro
