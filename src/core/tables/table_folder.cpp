/*
 * Turns a tab-separated file into cells line by line, and cells into typed fields. The constructor
 * takes the first line that is not blank as the header; each NextRow then replaces the current
 * cells, which the Read overloads convert. Header and cells are views into the text that the
 * SheetFile holds, so they must not outlive it.
 */
#include "core/tables/table_folder.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "platform/files.h"

namespace palvoro {
namespace {

// Takes everything up to the separator, and the separator, off the front of the text.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view piece = text.substr(0, text.find(separator));
  // The last piece has no separator behind it, and the cap keeps the removal within the text.
  text.remove_prefix(std::min(piece.size() + 1, text.size()));
  return piece;
}

}  // namespace

SheetFile::SheetFile(std::string fileName, std::string fileText)
    : name(std::move(fileName)), text(std::move(fileText)), unread(text) {
  if (!NextLine()) Fail("the header is missing");
  header = cells;
}

bool SheetFile::NextLine() {
  while (!unread.empty()) {
    // Blank lines count too, so that an error names the line as an editor shows it.
    ++line;
    std::string_view rest = TakeUntil(unread, '\n');
    if (rest.ends_with('\r')) rest.remove_suffix(1);
    if (rest.empty()) continue;
    // Two tabs make three cells, so an empty cell is kept even at the end of a line.
    cells.resize(std::ranges::count(rest, '\t') + 1);
    for (auto& cell : cells) cell = TakeUntil(rest, '\t');
    return true;
  }
  return false;
}

bool SheetFile::NextRow() {
  if (!NextLine()) return false;
  // Columns found in the header index the cells of later rows, so the counts must agree.
  if (cells.size() != header.size())
    Fail(fmt::format("{} cells, but the header has {}", cells.size(), header.size()));
  return true;
}

std::vector<int> SheetFile::FindColumns(const std::vector<std::string_view>& names) const {
  // For the names a, b, c and a header of c, a the result is 1, -1, 0.
  std::vector<int> columns(names.size(), -1);
  for (int column = 0; column < std::ssize(header); ++column) {
    const auto found = std::ranges::find(names, header[column]);
    if (found == names.end()) Fail(fmt::format("unknown column \"{}\"", header[column]));
    columns[found - names.begin()] = column;
  }
  return columns;
}

void SheetFile::Read(int column, std::string& field) const {
  // A backslash followed by n in the cell becomes a real line break.
  if (!Cell(column).empty()) field = ReplaceAll(Cell(column), "\\n", "\n");
}

void SheetFile::Read(int column, int& field) const {
  if (Cell(column).empty()) return;
  const auto number = ParseInt(Cell(column));
  if (!number) Fail(fmt::format("{} must be a whole number, not \"{}\"", header[column], Cell(column)));
  field = *number;
}

void SheetFile::Read(int column, float& field) const {
  if (Cell(column).empty()) return;
  const auto number = ParseDouble(Cell(column));
  if (!number) Fail(fmt::format("{} must be a number, not \"{}\"", header[column], Cell(column)));
  field = static_cast<float>(*number);
}

void SheetFile::Fail(const std::string& problem) const {
  throw TableError(fmt::format("{}:{}: {}", name, line, problem));
}

std::string TableFolder::ReadText(const std::string& file) const {
  const auto path = folder / (table + "." + file);
  auto text = platform::ReadFile(path);
  if (!text) throw TableError(path.string() + ": the file cannot be read");
  return std::move(*text);
}

std::shared_ptr<const platform::MappedFile> TableFolder::MapText(const std::string& file) const {
  const auto path = folder / (table + "." + file);
  auto mapped = platform::MappedFile::Open(path);
  if (!mapped) throw TableError(path.string() + ": the file cannot be read");
  return mapped;
}

SheetFile TableFolder::Open(const std::string& sheet) const {
  return SheetFile(table + "." + sheet + ".tsv", ReadText(sheet + ".tsv"));
}

}  // namespace palvoro
