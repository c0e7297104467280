// Enumerations that know their members' names. Declare one, at namespace scope, with
//   NAMED_ENUM(Weather, Sun, Rain, Snow = 5);
// and EnumName, ParseEnum and EnumValues work on it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#define NAMED_ENUM(Name, ...)                                                           \
  enum class Name : int { __VA_ARGS__ };                                                \
  [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace palvoro {

template <class E>
concept NamedEnum = requires(E member) { EnumDeclaration(member); };

namespace detail {
struct EnumMember {
  int value;
  std::string name;
};
std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration);

template <NamedEnum E>
const std::vector<EnumMember>& EnumMembers() {
  static const auto members = ParseEnumDeclaration(EnumDeclaration(E{}));
  return members;
}
}  // namespace detail

// The member's name; for a value that is no member, its number.
template <NamedEnum E>
std::string EnumName(E value) {
  for (const auto& member : detail::EnumMembers<E>())
    if (member.value == static_cast<int>(value)) return member.name;
  return std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const auto& member : detail::EnumMembers<E>())
    if (member.name == name) return static_cast<E>(member.value);
  return std::nullopt;
}

// Every member, in declared order.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& member : detail::EnumMembers<E>()) values.push_back(static_cast<E>(member.value));
  return values;
}

}  // namespace palvoro
