#include "play/dictionary/word_look_up.h"

#include "core/data/njson.h"
#include "core/tables/bonus_tables.h"
#include "core/tables/caption_table.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "player/shared_data_manager.h"
#include "services/local/local_dictionary.h"

namespace palvoro {
namespace {

constexpr int kNotFound = 404;
// The built-in dictionary's longest entry is 600 bytes; a word with every sense of a large dictionary
// listed takes a few tens of kilobytes.
constexpr size_t kLargestReply = 256 << 10;
// What a reply may build, whatever it repeats: a page no longer than a player would read, and cheap to lay
// out. Real words have a handful of entries and a dozen senses; the built-in dictionary's longest sense is
// 379 bytes.
constexpr size_t kMostEntries = 8;
constexpr size_t kMostDefinitions = 30;  // in all entries together
constexpr size_t kLongestDefinition = 600;
constexpr size_t kLongestName = 60;  // a head word or a part of speech

// Cut at a letter's start, so that what is kept stays UTF-8.
std::string Shortened(std::string_view text, size_t longest) {
  if (text.size() <= longest) return std::string(text);
  size_t end = longest;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end)) + "…";
}

// The service knows French words only by their English counterparts.
std::string ServiceSpelling(const std::string& word) {
  if (PuzzleLanguage() != E_PuzzleLanguage::French) return ToLower(word);
  return ToLower(DT_KX_BonusFR::GetEngBonusWord(word).value_or(""));
}

}  // namespace

std::shared_ptr<const platform::HttpCall> RequestDefinitions(const DictionaryCall& call,
                                                             const std::string& region,
                                                             double timeoutSeconds) {
  platform::Http& http = *Device().http;
  const bool korean = PuzzleLanguage() == E_PuzzleLanguage::Korean;
  const std::string word = ServiceSpelling(call.word);
  // No encoding keeps these from changing the path.
  if (word.empty() || word == "." || word == "..") return http.Answer("", kNotFound);

  if (const std::string& base = Device().settings.dictionaryUrl; !base.empty()) {
    const std::string path = fmt::format("wordapi/{}/{}/{}/{}/kx", korean ? "korea" : "v1", region,
                                         platform::EncodeUrlPart(word), call.stageId);
    return http.Send(
        {.url = platform::JoinUrl(base, path), .timeoutSeconds = timeoutSeconds, .maxBytes = kLargestReply});
  }
  const auto file = Device().paths.assets / "dictionary" / (korean ? "kr.tsv" : "en.tsv");
  const auto entry = FindInDictionary(file, word, region);
  return entry ? http.Answer(NJson::Encode(WordEntries{.entries = {*entry}})) : http.Answer("", kNotFound);
}

WordList DecodeDefinitions(std::string_view reply, const std::string& askedWord) {
  const WordEntries decoded = NJson::Decode<WordEntries>(reply).value_or(WordEntries{});
  WordList words;
  size_t definitionsLeft = kMostDefinitions;
  for (const WordEntry& entry : decoded.entries) {
    if (words.wordList.size() == kMostEntries) break;
    const std::string pos = Shortened(entry.pos, kLongestName);
    const std::string kind = pos.empty() ? "" : "[" + pos + "]";
    std::string text;
    for (int number = 1; const std::string& definition : entry.definitions) {
      if (definitionsLeft == 0) break;
      --definitionsLeft;
      text += fmt::format("{}.{}{}\n", number++, kind, Shortened(definition, kLongestDefinition));
    }
    words.wordList.push_back({Shortened(entry.id, kLongestName), pos, text, askedWord});
  }
  return words;
}

Word UndefinedWord(const std::string& askedWord) {
  return {.text = Caption("caption307"), .originWord = askedWord};
}

}  // namespace palvoro
