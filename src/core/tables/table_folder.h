// Reads the baked table files that docs/content.md describes into records. Anything wrong with a file is
// thrown as a TableError that names the file and the line.
#pragma once

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string_view>

#include "core/data/record.h"
#include "core/tables/sheet.h"
#include "engine/base/enum.h"
#include "platform/files.h"

namespace palvoro {

class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A tab-separated file, read a line at a time.
class SheetFile {
 public:
  SheetFile(std::string name, std::string text);
  SheetFile(const SheetFile&) = delete;

  // For each of the names, its column or -1. Fails when the file has a column that is none of them.
  std::vector<int> FindColumns(const std::vector<std::string_view>& names) const;
  bool NextRow();

  // An empty cell and column -1 leave the field as it is.
  void Read(int column, std::string& field) const;
  void Read(int column, int& field) const;
  void Read(int column, float& field) const;
  template <NamedEnum Enum>
  void Read(int column, Enum& field) const {
    int number = static_cast<int>(field);
    Read(column, number);
    field = static_cast<Enum>(number);
  }

  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  bool NextLine();
  std::string_view Cell(int column) const { return column < 0 ? "" : cells[column]; }

  std::string name;
  std::string text;
  std::string_view unread;
  int line = 0;
  std::vector<std::string_view> header;
  std::vector<std::string_view> cells;
};

// One table's files.
class TableFolder {
 public:
  TableFolder(std::filesystem::path folder, std::string table)
      : folder(std::move(folder)), table(std::move(table)) {}

  // The whole of "<table>.<file>".
  std::string ReadText(const std::string& file) const;
  // The same, read only where it is looked at (see platform::MappedFile).
  std::shared_ptr<const platform::MappedFile> MapText(const std::string& file) const;
  std::string FileName(const std::string& file) const { return table + "." + file; }

  template <Record Row>
  Sheet<Row> ReadSheet(const std::string& sheet) const {
    return ReadRows<Row>(sheet, [](const SheetFile&, const Row&) {});
  }

  // A sheet in which no two rows may have the same key.
  template <Record Row, class Key>
  Sheet<Row> ReadSheet(const std::string& sheet, Key Row::*key) const {
    std::set<Key> keys;
    return ReadRows<Row>(sheet, [&](const SheetFile& file, const Row& row) {
      if (!keys.insert(row.*key).second) file.Fail("an earlier row has the same key");
    });
  }

  // The "values" sheet, a name and a value per row. Fields that it leaves out keep their defaults.
  template <Record Values>
  Values ReadValues() const {
    SheetFile file = Open("values");
    const auto columns = file.FindColumns({"name", "value"});
    Values values;
    while (file.NextRow()) {
      std::string name;
      file.Read(columns[0], name);
      bool known = false;
      ForEachField(values, [&](std::string_view fieldName, auto& field) {
        if (fieldName != name) return;
        file.Read(columns[1], field);
        known = true;
      });
      if (!known) file.Fail("there is no value named \"" + name + "\"");
    }
    return values;
  }

 private:
  SheetFile Open(const std::string& sheet) const;

  template <class Row, class Check>
  Sheet<Row> ReadRows(const std::string& sheet, Check check) const {
    const Row blank{};
    std::vector<std::string_view> names;
    ForEachField(blank, [&](std::string_view name, const auto&) { names.push_back(name); });

    SheetFile file = Open(sheet);
    const auto columns = file.FindColumns(names);
    std::vector<Row> rows;
    while (file.NextRow()) {
      auto column = columns.begin();
      ForEachField(rows.emplace_back(), [&](std::string_view, auto& field) { file.Read(*column++, field); });
      check(file, rows.back());
    }
    return Sheet<Row>(std::move(rows));
  }

  std::filesystem::path folder;
  std::string table;
};

}  // namespace palvoro
