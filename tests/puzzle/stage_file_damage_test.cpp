// Stage files damaged at random: reading one always ends, a file that cannot be read is named with its line,
// and whatever words a damaged file still gives are laid out and can be played to a clear.
//
// The suite reads a short run of damaged files; PALVORO_SOAK_STAGE_FILES sets how many, PALVORO_SOAK_SEED
// the first seed. A failure names its seed.
#include <filesystem>

#include "platform/files.h"
#include "player/shared_data_manager.h"
#include "player/user_data_manager.h"
#include "puzzle/board_fixture.h"
#include "puzzle/rules/word_search.h"
#include "puzzle/soak_knob.h"
#include "puzzle/stage/stage_file.h"

namespace palvoro {
namespace {

// What damage likes to bring: separators, quotes, line breaks, numbers out of range, and odd letters.
const std::string_view kScraps[] = {",",
                                    "\"",
                                    "\\",
                                    "\n",
                                    "\r",
                                    "\r\n",
                                    "\n\r",
                                    ",,,,",
                                    "\"\"\"",
                                    "0",
                                    "-1",
                                    "99999999999",
                                    "1e39",
                                    "nan",
                                    "inf",
                                    "0x1F",
                                    "  7  ",
                                    "2.5",
                                    "가나다",
                                    "ÄÖßé",
                                    "\xC3",
                                    "\xFF",
                                    std::string_view("\0", 1),
                                    "STAGEFILESTAGEFILESTAGEFILE"};

// The language stays with the text because it decides both the shortest answer allowed and the
// puzzle language that the board is played in.
struct StageText {
  std::string name;
  std::string text;
  E_PuzzleLanguage language;
};

std::vector<StageText> ShippedStageFiles() {
  std::vector<StageText> files;
  const std::pair<const char*, E_PuzzleLanguage> languages[] = {
      {"en", E_PuzzleLanguage::English}, {"fr", E_PuzzleLanguage::French}, {"kr", E_PuzzleLanguage::Korean}};
  for (const char* set : {"stages", "story"}) {
    for (const auto& [folder, language] : languages) {
      const auto path = platform::FindAssets() / set / folder;
      for (const auto& file : std::filesystem::directory_iterator(path))
        files.push_back({file.path().string(), platform::ReadFile(file.path()).value(), language});
    }
  }
  // A directory is listed in no fixed order. Without the sort, the same seed could pick another
  // file on another machine.
  std::ranges::sort(files, {}, &StageText::name);
  return files;
}

// A position from 0 to the size itself, as the upper end of Range is exclusive. The end is a valid
// place for insert, erase and resize, and an empty text gives 0.
size_t At(Random& random, const std::string& text) {
  return random.Range(0, static_cast<int>(text.size()) + 1);
}

// Works on its own copy, so the shipped text stays whole for later seeds. One to five damages are
// applied one after another, each to the result of the last.
std::string Damaged(std::string text, Random& random) {
  for (int damage = random.Range(1, 6); damage > 0; --damage) {
    const std::string_view scrap = kScraps[random.Range(0, std::ssize(kScraps))];
    // Draws 0 to 5. Both 4 and 5 reach the default, so a copied line is twice as likely as each
    // other kind of damage.
    switch (random.Range(0, 6)) {
      case 0:
        // At may give the size, which is no character's index; the remainder turns it into 0. An
        // empty text has to be skipped, as it would mean a division by zero.
        if (!text.empty()) text[At(random, text) % text.size()] = scrap[0];
        break;
      case 1: text.insert(At(random, text), scrap); break;
      case 2: {
        const size_t from = At(random, text);
        // Takes out 1 to 19 bytes, or fewer near the end, where erase stops by itself. This can
        // split a letter of several bytes.
        text.erase(from, random.Range(1, 20));
        break;
      }
      // Cuts the tail off. The new length is at most the old one, so nothing is ever padded.
      case 3: text.resize(At(random, text)); break;
      default: {
        // A line repeated or moved.
        const size_t start = text.rfind('\n', At(random, text));
        // Without a line break before the chosen place, the line is the first one and starts at 0.
        const size_t from = start == std::string::npos ? 0 : start + 1;
        // On a last line without a break, find gives npos; the length is then still larger than
        // the rest of the text, and substr stops at the end.
        const std::string line = text.substr(from, text.find('\n', from) - from) + "\n";
        // The copy may land inside another line, which splits that line in two. The line it was
        // taken from is not erased.
        text.insert(At(random, text), line);
        break;
      }
    }
  }
  return text;
}

class StageFileDamage : public BoardFixture {
 protected:
  // Drags the first word that can be formed, if any; free shuffles are waited for.
  bool DragAWord() {
    // Returns false when the board has come to rest, or the frame limit is reached, with no word
    // to form. The limit makes a shuffle that does not end fail the test instead of hanging it.
    Wait(0.3);
    constexpr int kMostShuffleFrames = 600;
    for (int frame = 0; Logic().shufflePlaying && frame < kMostShuffleFrames; ++frame) RunFrames();
    const auto formable = FormableAnswers();
    if (formable.empty()) return false;
    Drag(formable.front());
    return true;
  }
};

TEST_F(StageFileDamage, NeitherCrashesNorHangsAndWhatCanBeReadCanBePlayed) {
  const std::vector<StageText> shipped = ShippedStageFiles();
  ASSERT_FALSE(shipped.empty());
  // Each shipped file must be readable before it is damaged; otherwise a refusal below would say
  // nothing about the damage.
  for (const StageText& file : shipped)
    ASSERT_EQ(ParseStageFile(file.name, file.text, ShortestAnswer(file.language)).error, "");
  const int rounds = SoakKnob("STAGE_FILES", 300);
  const int firstSeed = SoakKnob("SEED", 1);
  int readable = 0;
  for (int seed = firstSeed; seed < firstSeed + rounds; ++seed) {
    // One generator picks the file and then damages it, so the seed alone repeats a round.
    Random random(seed);
    const StageText& original = shipped[random.Range(0, std::ssize(shipped))];
    SCOPED_TRACE(fmt::format("seed {}, {}", seed, original.name));

    const StageFile file =
        ParseStageFile(original.name, Damaged(original.text, random), ShortestAnswer(original.language));
    if (!file.error.empty()) {
      // A refusal is all or nothing: rows read before the bad line must not be handed out.
      ASSERT_TRUE(file.rows.empty());
      ASSERT_TRUE(file.error.starts_with(original.name + ", line ")) << file.error;
      continue;
    }
    ++readable;
    std::vector<std::string> words;
    for (const Stage& row : file.rows) words.push_back(fmt::format("{}:{}", row.Word, row.Bonus));
    SCOPED_TRACE(Join(words, " "));

    SharedDataManager::Instance().SetPuzzleLanguage(original.language);
    Player().FollowPuzzleLanguage();
    Player().ClearCorrectAnswer();
    Logic().SetStage(kStage);
    Logic().ResetGameClear();
    // The damaged rows take the place of the word list after SetStage and before Play.
    Logic().CurrentStageWordList = file.rows;
    Play();
    // Rows with Bonus 0 are the answers; bonus words need not be found for a clear.
    const size_t answers = std::ranges::count(file.rows, 0, &Stage::Bonus);
    // Every turn should find an answer. With 3 answers, a fifth turn fails here, so drags that do
    // not count cannot loop for ever.
    for (size_t words = 0; !Logic().UnfoundAnswers().empty(); ++words) {
      ASSERT_LE(words, answers);
      ASSERT_TRUE(DragAWord()) << "a board with nothing to form";
    }
    // A file may be readable and yet hold no answers, for instance when the text was cut down to
    // nothing. It counts as readable, but there is no clear to check.
    if (answers == 0) continue;
    Logic().SlotAllOpened();
    ASSERT_TRUE(Logic().GameClear());
    // The result screen is not part of this test.
    Logic().StopRoutine("OpenResultPref");
  }
  // If every file were refused, the half of the test that plays would never have run. A very small
  // number of rounds can fail here for that reason alone.
  EXPECT_GT(readable, 0);
  fmt::print("Cleared {} damaged stage files that could be read; {} were refused\n", readable,
             rounds - readable);
}

}  // namespace
}  // namespace palvoro
