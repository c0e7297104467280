/*
 * Looks words up in the shipped dictionaries, taking the expected answers from the files' own
 * cells: word, language, id and, last, the final definition. Other tests cover the English
 * fallback and lookups that find no entry.
 */
#include "services/local/local_dictionary.h"

#include <gtest/gtest.h>

#include "engine/base/strings.h"
#include "platform/files.h"

namespace palvoro {
namespace {

std::filesystem::path BakedDictionary(const char* name) {
  return platform::FindAssets() / "dictionary" / name;
}

TEST(LocalDictionary, FindsTheBakedLinesFromFirstToLast) {
  for (const auto& [name, stride] : {std::pair("en.tsv", 97), {"kr.tsv", 7}}) {
    const auto file = BakedDictionary(name);
    // Without the trim, a final newline could leave an empty last line, which has no cells[1] to
    // read.
    const auto lines = Split(Trim(platform::ReadFile(file).value()), '\n');
    const auto expectFound = [&](const std::string& line) {
      const auto cells = Split(line, '\t');
      const auto entry = FindInDictionary(file, cells[0], cells[1]);
      ASSERT_TRUE(entry) << line;
      EXPECT_EQ(entry->id, cells[2]);
      EXPECT_EQ(entry->definitions.back(), cells.back());
    };
    for (size_t i = 0; i < lines.size(); i += stride) expectFound(lines[i]);
    // The stride can step over the end: of 100 lines, 97 would check only 0 and 97.
    expectFound(lines.back());
  }
}

TEST(LocalDictionary, FallsBackOnEnglishWithoutNamingTheWord) {
  const auto entry = FindInDictionary(BakedDictionary("en.tsv"), "apple", "ko");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->lang, "en");
  EXPECT_EQ(entry->id, "");
}

TEST(LocalDictionary, KnowsNothingOfOtherWordsOrOfAMissingFile) {
  // "appl" begins "apple", so a mere prefix must not match.
  for (const char* word : {"", "!", "appl", "zzzzzz", "힣"})
    EXPECT_FALSE(FindInDictionary(BakedDictionary("en.tsv"), word, "en")) << word;
  EXPECT_FALSE(FindInDictionary(BakedDictionary("missing.tsv"), "apple", "en"));
}

}  // namespace
}  // namespace palvoro
