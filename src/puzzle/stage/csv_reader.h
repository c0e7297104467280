// Reads the comma-separated text of a stage file. A comma inside double quotes does not separate; the quotes
// around a field and every backslash in it are dropped.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace palvoro::CSVReader {

// Only what is written in digits is a number: NAN and INFINITY are words.
using Value = std::variant<int, float, std::string>;

struct Row {
  int line = 0;                        // from 1
  std::map<std::string, Value> cells;  // by the header's texts, exactly as they are written
};

// The lines below the header, but for those whose first field is empty.
std::vector<Row> Read(std::string_view text);

}  // namespace palvoro::CSVReader
