/*
 * Builds the sentence of a story stage and the markup that hides its answers. BreakSentence cuts
 * the pattern at spaces and gaps, puts the answers in and opens a line whenever the caller's
 * measure says that the text no longer fits. The functions of HiddenWord keep no state: how far a
 * word is revealed is read from where the colour tag stands in its text.
 */
#include "puzzle/rules/story_sentence.h"

#include "engine/base/strings.h"

namespace palvoro {
namespace {

constexpr char kHiddenStart[] = "[ffffff00]";
constexpr char kHiddenEnd[] = "[-]";

std::optional<int> GapNumber(const std::string& piece) {
  // The length check keeps the subtraction below from wrapping round. Braces around something
  // other than a number stay ordinary text.
  if (piece.size() < 2 || !piece.starts_with('{')) return std::nullopt;
  return ParseInt(std::string_view(piece).substr(1, piece.size() - 2));
}

}  // namespace

std::string SpeltAsIn(const std::string& caption, const std::string& word) {
  // The first match counts, even inside a longer word: "MAY" with the caption "Paris in May" gives
  // "May".
  const size_t at = ToLetters(ToUpper(caption)).find(ToLetters(ToUpper(word)));
  return at == std::u32string::npos ? word : ToUtf8(ToLetters(caption).substr(at, LetterCount(word)));
}

std::vector<SentenceLine> BreakSentence(const std::string& pattern, const std::vector<std::string>& answers,
                                        const std::function<bool(const std::string& line)>& fits) {
  std::vector<SentenceLine> lines(1);
  std::string lineText;
  // The added spaces make each gap a piece of its own, even where punctuation touches it.
  for (const std::string& piece : Split(ReplaceAll(ReplaceAll(pattern, "{", " {"), "}", "} "), ' ')) {
    const std::optional<int> gap = GapNumber(piece);
    if (gap && (*gap < 0 || *gap >= std::ssize(answers))) continue;
    const std::string& word = gap ? answers[*gap] : piece;

    // A mere space never starts a line.
    if (!word.empty() && !lineText.empty() && !fits(lineText + word + " ")) {
      lines.emplace_back();
      lineText.clear();
    }
    lineText += word + " ";

    SentenceLine& line = lines.back();
    if (gap) line.push_back({word, true});
    // An answer is stored bare. The space after it opens a plain piece, which the following words
    // join.
    if (line.empty() || line.back().isAnswer) line.emplace_back();
    line.back().text += gap ? " " : word + " ";
  }
  return lines;
}

namespace HiddenWord {

std::string Hide(const std::string& word) { return kHiddenStart + word + kHiddenEnd; }

std::string Plain(const std::string& text) {
  return ReplaceAll(ReplaceAll(text, kHiddenStart, ""), kHiddenEnd, "");
}

// Without a tag, find gives npos and the whole text counts as revealed.
std::string Revealed(const std::string& text) { return text.substr(0, text.find(kHiddenStart)); }

bool CanShowHint(const std::string& text) { return Revealed(text) != Plain(text); }

// "[ffffff00]CAT[-]" becomes "C[ffffff00]AT[-]". After the last letter the tag encloses nothing,
// CanShowHint turns false and further calls change nothing.
std::string RevealNext(const std::string& text) {
  if (!CanShowHint(text)) return text;
  const std::u32string letters = ToLetters(Plain(text));
  const int shown = LetterCount(Revealed(text)) + 1;
  return ToUtf8(letters.substr(0, shown)) + Hide(ToUtf8(letters.substr(shown)));
}

}  // namespace HiddenWord
}  // namespace palvoro
