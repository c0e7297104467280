// The text of a story stage: a sentence with gaps, broken into lines, whose answers are hidden by markup.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace palvoro {

struct SentencePiece {
  std::string text;
  bool isAnswer = false;

  bool operator==(const SentencePiece&) const = default;
};
using SentenceLine = std::vector<SentencePiece>;

// The word with the capitals that it has in the caption; unchanged if the caption lacks it.
std::string SpeltAsIn(const std::string& caption, const std::string& word);

// "{0}" in the pattern is the first answer. A gap without an answer is dropped.
std::vector<SentenceLine> BreakSentence(const std::string& pattern, const std::vector<std::string>& answers,
                                        const std::function<bool(const std::string& line)>& fits);

// A hidden word is written in a transparent colour, so that it keeps its width. A hint moves the start of
// that colour on by a letter.
namespace HiddenWord {
std::string Hide(const std::string& word);
std::string Plain(const std::string& text);
// The letters that show.
std::string Revealed(const std::string& text);
bool CanShowHint(const std::string& text);
std::string RevealNext(const std::string& text);
}  // namespace HiddenWord

}  // namespace palvoro
