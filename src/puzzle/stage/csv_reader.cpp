/*
 * Splits the text into lines and the lines into fields, takes the first line as the keys and turns
 * every other field into a number or text. Nothing is reported as malformed: surplus fields are
 * dropped, and missing ones leave no cell.
 */
#include "puzzle/stage/csv_reader.h"

#include <algorithm>
#include <cmath>

#include "engine/base/strings.h"

namespace palvoro::CSVReader {
namespace {

// CR LF and LF CR are one break each.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t end; (end = text.find_first_of("\r\n")) != std::string_view::npos;) {
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end);
    // Taking a pair as one break keeps the line numbers of the rows true.
    text.remove_prefix(text.starts_with("\r\n") || text.starts_with("\n\r") ? 2 : 1);
  }
  lines.push_back(text);
  return lines;
}

std::vector<std::string> SplitFields(std::string_view line) {
  std::vector<std::string> fields(1);
  // Counting the quotes still ahead tells whether a comma is enclosed: in 1,"a,b",2 the middle
  // comma has one ahead and stays in its field.
  auto quotesAhead = std::ranges::count(line, '"');
  for (const char each : line) {
    quotesAhead -= each == '"';
    if (each == ',' && quotesAhead % 2 == 0)
      fields.emplace_back();
    else
      fields.back() += each;
  }
  return fields;
}

Value ToValue(std::string field) {
  // If the field is all quotes, npos + 1 is 0 and everything is erased.
  field.erase(field.find_last_not_of('"') + 1);
  field.erase(0, field.find_first_not_of('"'));
  std::erase(field, '\\');

  // The whole number is tried first, so that 12 is an int and 1.5 a float. What would overflow a
  // float stays text.
  if (const auto whole = ParseInt(field)) return *whole;
  if (const auto real = ParseDouble(field); real && std::isfinite(static_cast<float>(*real)))
    return static_cast<float>(*real);
  return field;
}

}  // namespace

std::vector<Row> Read(std::string_view text) {
  const auto lines = SplitLines(text);
  // SplitLines returns at least one line, so front() holds even for empty text.
  const auto keys = SplitFields(lines.front());
  std::vector<Row> rows;
  for (size_t line = 1; line < lines.size(); ++line) {
    const auto fields = SplitFields(lines[line]);
    if (fields.front().empty()) continue;
    Row& row = rows.emplace_back(Row{static_cast<int>(line) + 1});
    for (size_t i = 0; i < std::min(keys.size(), fields.size()); ++i) row.cells[keys[i]] = ToValue(fields[i]);
  }
  return rows;
}

}  // namespace palvoro::CSVReader
