/*
 * Finds a word by binary search over byte offsets in a sorted, tab-separated file, reading a few
 * lines per lookup. FindInDictionary makes the key, FindLine narrows the range with the help of
 * LineFrom, and the cells of the line become the entry. The file must be sorted by bytes, as
 * std::string compares.
 */
#include "services/local/local_dictionary.h"

#include <fstream>

#include "engine/base/strings.h"

namespace palvoro {
namespace {

enum DictionaryColumn { kWord, kRegion, kHeadWord, kPartOfSpeech, kFirstDefinition };

// The first line that starts at or after `offset`; empty past the last.
std::string LineFrom(std::istream& file, std::streamoff offset) {
  std::string line;
  // A read past the last line leaves the stream failed, and without this the next seek would fail
  // too.
  file.clear();
  file.seekg(offset > 0 ? offset - 1 : 0);
  // Starting one byte early keeps a line that begins exactly at the offset: the byte before it is
  // a line break, so nothing but that break is dropped.
  if (offset > 0) std::getline(file, line);
  return std::getline(file, line) ? line : "";
}

std::optional<WordEntry> FindLine(std::istream& file, std::streamoff size, const std::string& key) {
  std::streamoff low = 0, high = size;
  while (low < high) {
    const std::streamoff middle = low + (high - low) / 2;
    if (const std::string line = LineFrom(file, middle); !line.empty() && line < key)
      low = middle + 1;
    else
      high = middle;
  }
  const std::string line = LineFrom(file, low);
  const auto cells = Split(line, '\t');
  // The search stops at the first line not below the key, which may belong to another word. The
  // tab that ends the key keeps "cat" from matching "category".
  if (!line.starts_with(key) || cells.size() <= kFirstDefinition) return std::nullopt;
  return WordEntry{.id = cells[kHeadWord],
                   .lang = cells[kRegion],
                   .pos = cells[kPartOfSpeech],
                   .definitions = {cells.begin() + kFirstDefinition, cells.end()}};
}

}  // namespace

std::optional<WordEntry> FindInDictionary(const std::filesystem::path& path, const std::string& word,
                                          const std::string& region) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  // A file that did not open gives -1 here, so the search loop never runs and no line is found.
  const std::streamoff size = file.tellg();
  if (auto entry = FindLine(file, size, word + '\t' + region + '\t')) return entry;
  auto english = FindLine(file, size, word + "\ten\t");
  // Screens print a foreign entry's head word as the translation. This one would give the answer away.
  if (english) english->id.clear();
  return english;
}

}  // namespace palvoro
