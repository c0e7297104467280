/*
 * Splits the text of an enumeration's member list into names and numbers for the lookups in
 * enum.h.
 */
#include "engine/base/enum.h"

#include "engine/base/strings.h"

namespace palvoro::detail {

std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration) {
  std::vector<EnumMember> members;
  int next = 0;
  for (const auto& entry : Split(declaration, ',')) {
    const auto sides = Split(entry, '=');
    if (Trim(sides[0]).empty()) continue;
    // Counting goes on from a given number: "Sun, Rain, Snow = 5, Fog" gives 0, 1, 5 and 6.
    if (sides.size() > 1) next = ParseInt(sides[1]).value();
    members.push_back({next++, Trim(sides[0])});
  }
  return members;
}

}  // namespace palvoro::detail
