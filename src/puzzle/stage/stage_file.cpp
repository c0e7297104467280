#include "puzzle/stage/stage_file.h"

#include <cmath>
#include <stdexcept>

#include "core/game_log.h"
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
  if (!real || std::abs(*real) >= kIntRange) throw BadCell(column, "is not a number");
  return static_cast<int>(std::nearbyint(*real));
}

std::string Text(const CSVReader::Row& row, const std::string& column) {
  return std::visit([](const auto& value) { return fmt::format("{}", value); }, Cell(row, column));
}

Stage ToStage(const CSVReader::Row& row) {
  Stage stage;
  stage.CurStage = Number(row, "Stage");
  stage.Bonus = Number(row, "Bonus");
  stage.AnswerOrderIdx = Number(row, "oder_idx");
  stage.Word = Text(row, "Word");
  stage.DictionaryWord = Text(row, "Dictionary");
  if (stage.Word.empty()) throw BadCell("Word", "is empty");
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

StageFile ParseStageFile(std::string_view name, std::string_view text) {
  StageFile file;
  for (const CSVReader::Row& row : CSVReader::Read(text)) {
    try {
      file.rows.push_back(ToStage(row));
    } catch (const BadCell& fault) {
      return {.error = fmt::format("{}, line {}: {}", name, row.line, fault.what())};
    }
  }
  return file;
}

std::vector<Stage> ReadStageFile(StageSet set, E_PuzzleLanguage language, int number) {
  const std::string name = fmt::format("{}/{}/{}StageFile.csv", set == StageSet::Story ? "story" : "stages",
                                       FolderOf(language), number);
  StageFile file = ParseStageFile(name, platform::ReadFile(Device().paths.assets / name).value_or(""));
  if (!file.error.empty()) QFLogError(file.error);
  return std::move(file.rows);
}

}  // namespace palvoro
