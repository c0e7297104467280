/*
 * Splits text into runs of one colour, with the opened colours kept on a stack; whatever forms no
 * tag joins the current run, or starts one if the colour has changed.
 */
#include "engine/ui/markup.h"

namespace palvoro {

std::vector<platform::TextRun> ParseMarkup(std::string_view text, Color base) {
  constexpr size_t kLongestTag = 10;
  std::vector<platform::TextRun> runs;
  std::vector<Color> open{base};
  while (!text.empty()) {
    const size_t close = text[0] == '[' ? text.substr(0, kLongestTag).find(']') : text.npos;
    if (close != text.npos) {
      const auto tag = text.substr(1, close - 1);
      const auto color = Color::Parse(tag);
      if (color) open.push_back(*color);
      // The base colour stays at the bottom, so a surplus "[-]" vanishes without effect.
      if (tag == "-" && open.size() > 1) open.pop_back();
      if (color || tag == "-") {
        text.remove_prefix(close + 1);
        continue;
      }
    }
    if (runs.empty() || runs.back().color != open.back()) runs.push_back({{}, open.back()});
    runs.back().text += text[0];
    text.remove_prefix(1);
  }
  return runs;
}

}  // namespace palvoro
