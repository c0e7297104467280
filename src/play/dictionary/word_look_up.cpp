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
  for (const WordEntry& entry : decoded.entries) {
    const std::string kind = entry.pos.empty() ? "" : "[" + entry.pos + "]";
    std::string text;
    for (int number = 1; const std::string& definition : entry.definitions)
      text += fmt::format("{}.{}{}\n", number++, kind, definition);
    words.wordList.push_back({entry.id, entry.pos, text, askedWord});
  }
  return words;
}

Word UndefinedWord(const std::string& askedWord) {
  return {.text = Caption("caption307"), .originWord = askedWord};
}

}  // namespace palvoro
