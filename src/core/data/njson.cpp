/*
 * Converts single JSON nodes into C++ scalars, texts and dates for the templates in njson.h, which
 * call these overloads for list items, map values and record fields. A refused node returns false,
 * so the caller keeps the field's earlier value or drops the item, and goes on to the next node.
 */
#include "core/data/njson.h"

#include <cmath>

namespace palvoro::detail {

bool JsonReader::Read(const JsonValue& json, bool& target) {
  if (json.kind != Kind::Bool) return Reject();
  target = json.integer != 0;
  return true;
}

// Web services quote their numbers as often as not, so numbers and texts pass for each other.
bool JsonReader::Read(const JsonValue& json, int& target) {
  std::optional<int> number;
  if (json.kind == Kind::Integer && std::in_range<int>(json.integer)) number = static_cast<int>(json.integer);
  if (json.kind == Kind::Text) number = ParseInt(json.text);
  if (!number) return Reject();
  // Digits in quotes are accepted but still reported: "12" gives 12 with flawed set, a bare 12
  // leaves the flag as it was.
  flawed |= json.kind == Kind::Text;
  target = *number;
  return true;
}

bool JsonReader::Read(const JsonValue& json, std::string& target) {
  if (json.kind == Kind::Integer) {
    flawed = true;
    target = std::to_string(json.integer);
    return true;
  }
  if (!Expect(json, Kind::Text)) return false;
  target = json.text;
  return true;
}

bool JsonReader::Read(const JsonValue& json, int64_t& target) {
  if (json.kind != Kind::Integer) return Reject();
  target = json.integer;
  return true;
}

bool JsonReader::Read(const JsonValue& json, double& target) {
  // Integers pass as well, because the tree builder fills number for them too.
  if (json.kind != Kind::Integer && json.kind != Kind::Float) return Reject();
  target = json.number;
  return true;
}

bool JsonReader::Read(const JsonValue& json, float& target) {
  double number = 0;
  // A finite double can still exceed a float: 1e39 turns infinite in the cast and is refused.
  if (!Read(json, number) || !std::isfinite(static_cast<float>(number))) return Reject();
  target = static_cast<float>(number);
  return true;
}

bool JsonReader::Read(const JsonValue& json, D_Int32& target) {
  if (json.kind != Kind::Integer || !std::in_range<int>(json.integer)) return Reject();
  target = static_cast<int>(json.integer);
  return true;
}

bool JsonReader::Read(const JsonValue& json, DateTime& target) {
  const std::optional<DateTime> time = DateTime::ParseIso(json.text);
  if (!time) return Reject();
  target = *time;
  return true;
}

}  // namespace palvoro::detail
