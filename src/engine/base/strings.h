// Text helpers. Every std::string in the game is UTF-8, and a letter is a code point.
#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace palvoro {

// Bytes that are not valid UTF-8 become U+FFFD.
std::u32string ToLetters(std::string_view text);
std::string ToUtf8(std::u32string_view letters);
std::string ToUtf8(char32_t letter);
int LetterCount(std::string_view text);
// The letters as a reader counts them: a letter with its marks (a Thai vowel or tone mark, an accent) is one.
std::vector<std::u32string> Graphemes(std::string_view text);
// Marks that end a sentence, a clause or a quotation (。、！」） . ! ?), which may not begin a line.
bool IsClosingMark(char32_t letter);

char32_t ToUpper(char32_t letter);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

std::string Trim(std::string_view text);
// Keeps empty pieces, so the result always has at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The whole text must be the number, but for blanks around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// 1240 gives "1,240".
std::string WithThousands(long long number);

namespace detail {
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values);
}

// Fills "{0}", "{1:D3}" and "{0:N0}" in a pattern that may come from outside, such as a caption. It never
// throws: a placeholder without a value stays as it is. For patterns written in the code use fmt::format.
template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
  return detail::FillPlaceholders(pattern, {fmt::format("{}", values)...});
}

}  // namespace palvoro
