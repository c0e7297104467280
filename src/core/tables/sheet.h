// The rows of one table file, and the lists and maps through which the look-ups hand them out. A row never
// changes or moves once it is loaded, so a pointer to it may be kept for the whole run.
#pragma once

#include <string>
#include <vector>

#include "core/data/ordered_map.h"

namespace palvoro {

class TableFolder;

// Some of a table's rows. A list that a table does not have is empty.
template <class Row>
using CustomList = std::vector<const Row*>;

// A table's entries by key, walked in the order of the file.
template <class Key, class Value>
using CustomDic = OrderedMap<Key, Value>;

template <class Row>
class Sheet {
 public:
  Sheet() = default;
  explicit Sheet(std::vector<Row> loaded) : rows(std::move(loaded)) {
    for (const Row& row : rows) all.push_back(&row);
  }
  Sheet(Sheet&&) = default;
  Sheet& operator=(Sheet&&) = default;

  const CustomList<Row>& All() const { return all; }

  template <class Key>
  CustomDic<Key, const Row*> KeyedBy(Key Row::*field) const {
    CustomDic<Key, const Row*> keyed;
    for (const Row* row : all) keyed.FindOrAdd(row->*field, row);
    return keyed;
  }

  template <class Key>
  CustomDic<Key, CustomList<Row>> GroupedBy(Key Row::*field) const {
    CustomDic<Key, CustomList<Row>> groups;
    for (const Row* row : all) groups[row->*field].push_back(row);
    return groups;
  }

 private:
  std::vector<Row> rows;
  CustomList<Row> all;
};

// The first row whose field has the value, or null.
template <class Row, class Field, class Value>
const Row* FirstWhere(const CustomList<Row>& rows, Field Row::*field, const Value& value) {
  for (const Row* row : rows)
    if (row->*field == value) return row;
  return nullptr;
}

template <class Row, class Field, class Value>
CustomList<Row> AllWhere(const CustomList<Row>& rows, Field Row::*field, const Value& value) {
  CustomList<Row> found;
  for (const Row* row : rows)
    if (row->*field == value) found.push_back(row);
  return found;
}

template <class Key, class Row>
const CustomList<Row>& GroupOf(const CustomDic<Key, CustomList<Row>>& groups, const Key& key) {
  static const CustomList<Row> kNone;
  const auto* group = groups.Find(key);
  return group ? *group : kNone;
}

}  // namespace palvoro
