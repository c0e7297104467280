/*
 * Turns the text of a stage file into Stage rows and refuses the whole file at the first bad cell.
 * The helpers throw BadCell, which knows only the column; ParseStageFile catches it and adds the
 * file's name and the line. ReadStageFile finds the file for a language and number, has it parsed
 * and logs the error, so its callers see only rows or an empty list.
 */
#include "puzzle/stage/stage_file.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/game_log.h"
#include "engine/base/strings.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "puzzle/stage/csv_reader.h"

namespace palvoro {
namespace {

struct BadCell : std::runtime_error {
  BadCell(const std::string& column, std::string_view fault)
      : std::runtime_error(fmt::format("\"{}\" {}", column, fault)) {}
};

const CSVReader::Value& Cell(const CSVReader::Row& row, const std::string& column) {
  const auto cell = row.cells.find(column);
  if (cell == row.cells.end()) throw BadCell(column, "is missing");
  return cell->second;
}

int Number(const CSVReader::Row& row, const std::string& column) {
  constexpr float kIntRange = 0x1p31f;
  const auto& cell = Cell(row, column);
  if (const int* whole = std::get_if<int>(&cell)) return *whole;
  const float* real = std::get_if<float>(&cell);
  // A float of 2^31 or more in size is refused, because converting it to int would be undefined.
  if (!real || std::abs(*real) >= kIntRange) throw BadCell(column, "is not a number");
  // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int>(std::nearbyint(*real));
}

// The reader has already made numbers of cells that look like them, so a word such as 12 is
// written back as text here.
std::string Text(const CSVReader::Row& row, const std::string& column) {
  return std::visit([](const auto& value) { return fmt::format("{}", value); }, Cell(row, column));
}

// Whether the word can stand on tiles: UTF-8 throughout, and without control characters.
bool IsWritable(const std::string& word) {
  constexpr char32_t kFirstPrintable = 0x20;
  constexpr char32_t kFirstControlAfterAscii = 0x7F;
  constexpr char32_t kLastControl = 0x9F;
  const std::u32string letters = ToLetters(word);
  // Broken UTF-8 is recognised by not surviving the round trip unchanged. A space, 0x20, passes.
  return ToUtf8(letters) == word && std::ranges::none_of(letters, [](char32_t letter) {
           return letter < kFirstPrintable || (letter >= kFirstControlAfterAscii && letter <= kLastControl);
         });
}

// The columns are checked in this order, and the first fault is the one reported. BonusGold and
// IsBonusGold are not read from the file.
Stage ToStage(const CSVReader::Row& row, int shortestAnswer) {
  Stage stage;
  stage.CurStage = Number(row, "Stage");
  stage.Bonus = Number(row, "Bonus");
  stage.AnswerOrderIdx = Number(row, "oder_idx");
  stage.Word = Text(row, "Word");
  stage.DictionaryWord = Text(row, "Dictionary");
  if (stage.Word.empty()) throw BadCell("Word", "is empty");
  if (!IsWritable(stage.Word)) throw BadCell("Word", "holds a character that is not a letter");
  // Only answers have a minimum length; a bonus word may be shorter.
  if (stage.Bonus == 0 && LetterCount(stage.Word) < shortestAnswer) throw BadCell("Word", "is too short");
  return stage;
}

const char* FolderOf(E_PuzzleLanguage language) {
  switch (language) {
    case E_PuzzleLanguage::French: return "fr";
    case E_PuzzleLanguage::Korean: return "kr";
    default: return "en";
  }
}

}  // namespace

int ShortestAnswer(E_PuzzleLanguage language) { return language == E_PuzzleLanguage::Korean ? 2 : 3; }

StageFile ParseStageFile(std::string_view name, std::string_view text, int shortestAnswer) {
  StageFile file;
  for (const CSVReader::Row& row : CSVReader::Read(text)) {
    try {
      file.rows.push_back(ToStage(row, shortestAnswer));
    } catch (const BadCell& fault) {
      return {.error = fmt::format("{}, line {}: {}", name, row.line, fault.what())};
    }
  }
  return file;
}

std::vector<Stage> ReadStageFile(StageSet set, E_PuzzleLanguage language, int number) {
  // The seventh Korean story stage is story/kr/7StageFile.csv.
  const std::string name = fmt::format("{}/{}/{}StageFile.csv", set == StageSet::Story ? "story" : "stages",
                                       FolderOf(language), number);
  // A file that cannot be read becomes empty text, which parses to no rows and no error, so
  // nothing is logged for it here.
  StageFile file = ParseStageFile(name, platform::ReadFile(Device().paths.assets / name).value_or(""),
                                  ShortestAnswer(language));
  if (!file.error.empty()) QFLogError(file.error);
  // The move is needed because a member of a local is not moved on return by itself.
  return std::move(file.rows);
}

}  // namespace palvoro
