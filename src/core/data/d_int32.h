// The wrapped integer that holds gold, hint counts and points. It stands in for an int everywhere, but the
// JSON mapper reads it from nothing other than a JSON integer.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/strings.h"

namespace palvoro {

class D_Int32 {
 public:
  constexpr D_Int32(int value = 0) : value(value) {}
  constexpr operator int() const { return value; }

  std::string ToString() const { return std::to_string(value); }
  static std::optional<D_Int32> Parse(std::string_view text) { return ParseInt(text); }

 private:
  int value;
};

}  // namespace palvoro
