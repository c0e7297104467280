// JSON as a light tree, and the pieces of JSON text. This is what the record mapper (njson.h) stands on; it
// keeps the parser's heavy header out of everything else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace palvoro {

struct JsonValue {
  enum class Kind { Null, Bool, Integer, Float, Text, Array, Object };

  Kind kind = Kind::Null;
  int64_t integer = 0;  // also a Bool, as 0 or 1
  double number = 0;    // also an Integer
  std::string text;
  std::vector<JsonValue> children;
  std::string name;  // when it is an object's member

  // The member of that name, in exactly that case if there is one; null when there is none.
  const JsonValue* Member(std::string_view wanted) const;
};

// Nothing for a text that is not JSON at all. A text that breaks off gives what came before, and sets
// `flawed`.
std::optional<JsonValue> ParseJson(std::string_view text, bool& flawed);

void AppendJsonText(std::string& out, std::string_view text);
void AppendJsonNumber(std::string& out, float number);
void AppendJsonNumber(std::string& out, double number);

}  // namespace palvoro
