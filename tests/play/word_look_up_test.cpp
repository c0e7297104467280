/*
 * Checks that DecodeDefinitions turns a dictionary's JSON reply into a word list of bounded size,
 * and leaves small replies uncut. Oversized replies are built with Repeated, decoded, and measured
 * in entries, lines and bytes; the small one is compared with its exact text.
 */
#include "play/dictionary/word_look_up.h"

#include "engine/base/strings.h"

namespace palvoro {
namespace {

// The separator goes only between pieces, so the result fits a JSON array without a trailing
// comma.
std::string Repeated(std::string_view piece, size_t times, std::string_view separator = ",") {
  std::string text;
  for (size_t i = 0; i < times; ++i) (i > 0 ? text.append(separator) : text).append(piece);
  return text;
}

// Whatever a reply repeats, the page it makes stays short enough to read and to lay out in a frame.
TEST(DecodeDefinitions, BuildsABoundedPageWhateverTheReplyRepeats) {
  const struct {
    const char* name;
    std::string reply;
  } attacks[] = {
      {"a long part of speech before many empty definitions",
       R"({"entries":[{"id":"a","pos":")" + std::string(10'000, 'n') + R"(","definitions":[)" +
           Repeated(R"("")", 2'000) + "]}]}"},
      {"80,000 empty definitions",
       R"({"entries":[{"id":"a","definitions":[)" + Repeated(R"("")", 80'000) + "]}]}"},
      {"many entries",
       R"({"entries":[)" + Repeated(R"({"id":"a","pos":"noun","definitions":["x","y"]})", 5'000) + "]}"},
      {"a long head word and definition", R"({"entries":[{"id":")" + std::string(100'000, 'w') +
                                              R"(","definitions":[")" + std::string(200'000, 'd') +
                                              R"("]}]})"},
  };
  for (const auto& attack : attacks) {
    const WordList words = DecodeDefinitions(attack.reply, "asked");
    size_t bytes = 0, lines = 0;
    for (const Word& word : words.wordList) {
      bytes += word.word.size() + word.partOfSpeech.size() + word.text.size();
      lines += std::ranges::count(word.text, '\n');
      EXPECT_LE(word.word.size(), 64u) << attack.name;
    }
    // An empty list would meet each of the limits, so every reply must still yield an entry.
    EXPECT_FALSE(words.wordList.empty()) << attack.name;
    EXPECT_LE(words.wordList.size(), 8u) << attack.name;
    EXPECT_LE(lines, 30u) << attack.name;
    // Room for 30 lines of 700 bytes, 21,000 in all, shared by the head words, parts of speech and
    // texts of the whole list.
    EXPECT_LE(bytes, 30u * 700) << attack.name;
  }
}

TEST(DecodeDefinitions, ShortensAtALettersStartAndKeepsOrdinaryRepliesWhole) {
  const WordList cut = DecodeDefinitions(
      R"({"entries":[{"id":"ก","definitions":[")" + Repeated("ก", 400, "") + R"("]}]})", "ก");
  ASSERT_EQ(cut.wordList.size(), 1u);
  const std::string& text = cut.wordList[0].text;
  EXPECT_TRUE(text.ends_with("…\n"));
  // This letter takes three bytes in UTF-8, so a cut at any byte could leave part of one, which
  // would not survive decoding and encoding unchanged.
  EXPECT_EQ(ToUtf8(ToLetters(text)), text) << "cut inside a letter";

  const WordList whole = DecodeDefinitions(
      R"({"entries":[{"id":"cat","pos":"noun","definitions":["a cat","a lion"]},{"id":"cat","definitions":[]}]})",
      "Cats");
  // An entry without definitions is kept, with an empty text, so both entries count.
  ASSERT_EQ(whole.wordList.size(), 2u);
  EXPECT_EQ(whole.wordList[0].text, "1.[noun]a cat\n2.[noun]a lion\n");
  EXPECT_EQ(whole.wordList[0].originWord, "Cats");
  EXPECT_EQ(whole.wordList[1].text, "");
}

}  // namespace
}  // namespace palvoro
