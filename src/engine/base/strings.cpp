/*
 * Decodes UTF-8 into code points with utf8proc, works on those and encodes them again; case
 * mapping, letter counts and graphemes all start from `ToLetters`. Searching and cutting work on
 * the bytes instead. The number parsers share one strict template, and `FillPlaceholders` combines
 * it with `Split` to read a placeholder's index and style. Nothing is kept between calls.
 */
#include "engine/base/strings.h"

#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace palvoro {
namespace {

constexpr char32_t kReplacementLetter = 0xFFFD;

// One code point gives one code point, so the letter count stays; a bad byte comes back as U+FFFD.
std::string MapLetters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
  auto letters = ToLetters(text);
  for (auto& letter : letters) letter = map(letter);
  return ToUtf8(letters);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  std::string digits = Trim(text);
  // `from_chars` takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and
  // fails, where dropping it would give -5.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
  Number number{};
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, number);
  // Text left over, as in "12px", is refused, and so is a number too large for the type.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

// "D3" and "000" pad a number with zeros; "N0" and "#,##0" group its thousands.
std::string ApplyNumberStyle(const std::string& value, std::string_view style) {
  constexpr int kMaxPadding = 20;
  const auto number = ParseInt(value);
  if (!number || style.empty()) return value;
  if (style[0] == 'N' || style[0] == 'n' || style.find(',') != style.npos) return WithThousands(*number);
  // "000" gives width 3 by its length, "D3" by its digits, and a bare "D" gives 1. A minus counts
  // towards the width: -5 at width 3 is "-05".
  const int width = style[0] == '0' ? static_cast<int>(style.size()) : ParseInt(style.substr(1)).value_or(1);
  return fmt::format("{:0{}}", *number, std::clamp(width, 1, kMaxPadding));
}

}  // namespace

std::u32string ToLetters(std::string_view text) {
  std::u32string letters;
  while (!text.empty()) {
    utf8proc_int32_t letter = 0;
    const auto used =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), text.size(), &letter);
    letters += used > 0 ? static_cast<char32_t>(letter) : kReplacementLetter;
    // A bad byte is skipped alone, which keeps the loop moving and lets decoding resume at the
    // next byte.
    text.remove_prefix(used > 0 ? used : 1);
  }
  return letters;
}

std::string ToUtf8(char32_t letter) {
  utf8proc_uint8_t bytes[4];
  return {reinterpret_cast<char*>(bytes), static_cast<size_t>(utf8proc_encode_char(letter, bytes))};
}

std::string ToUtf8(std::u32string_view letters) {
  std::string text;
  for (char32_t letter : letters) text += ToUtf8(letter);
  return text;
}

int LetterCount(std::string_view text) { return static_cast<int>(ToLetters(text).size()); }

std::vector<std::u32string> Graphemes(std::string_view text) {
  std::vector<std::u32string> graphemes;
  // Carried from pair to pair, since a pair alone cannot settle it: four flag letters in a row
  // make two flags.
  utf8proc_int32_t state = 0;
  char32_t before = 0;
  for (char32_t letter : ToLetters(text)) {
    if (graphemes.empty() || utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(before),
                                                              static_cast<utf8proc_int32_t>(letter), &state))
      graphemes.emplace_back();
    graphemes.back() += letter;
    before = letter;
  }
  return graphemes;
}

bool IsClosingMark(char32_t letter) {
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(letter))) {
    case UTF8PROC_CATEGORY_PE:
    case UTF8PROC_CATEGORY_PF:
    case UTF8PROC_CATEGORY_PO: return true;
    default: return false;
  }
}

char32_t ToUpper(char32_t letter) { return utf8proc_toupper(letter); }
std::string ToUpper(std::string_view text) { return MapLetters(text, utf8proc_toupper); }
std::string ToLower(std::string_view text) { return MapLetters(text, utf8proc_tolower); }
bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return a == b || ToUpper(a) == ToUpper(b); }

std::string Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
    pieces.emplace_back(text.substr(0, end));
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const auto& piece : pieces) {
    // Compares addresses, so a later piece equal to the first still gets its separator.
    if (&piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at once for ever, so it leaves the text as it is. What was put in
  // is not searched again: "aaa" with "aa" to "b" gives "ba".
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
    result.append(text.substr(0, at)).append(to);
  return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<double> ParseDouble(std::string_view text) {
  const auto number = ParseNumber<double>(text);
  // `from_chars` also reads "inf" and "nan", which are refused here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string WithThousands(long long number) {
  std::string text = std::to_string(number);
  // Stops a comma right after the minus: -123 stays "-123", and -1240 gives "-1,240".
  const int firstDigit = number < 0 ? 1 : 0;
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
  return text;
}

std::string detail::FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values) {
  std::string text;
  while (!pattern.empty()) {
    const size_t close = pattern[0] == '{' ? pattern.find('}') : pattern.npos;
    if (close != pattern.npos) {
      const auto sides = Split(pattern.substr(1, close - 1), ':');
      const int index = ParseInt(sides[0]).value_or(-1);
      if (index >= 0 && index < std::ssize(values)) {
        text += ApplyNumberStyle(values.begin()[index], sides.size() > 1 ? sides[1] : "");
        pattern.remove_prefix(close + 1);
        continue;
      }
    }
    // An unfilled brace is copied alone and reading goes on just behind it, so in "{x {0}" the
    // inner placeholder is still filled.
    text += pattern[0];
    pattern.remove_prefix(1);
  }
  return text;
}

}  // namespace palvoro
