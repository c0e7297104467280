// Asks the dictionary service, on the web or built in, what a word means, and turns its reply into text.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace palvoro {

namespace platform {
struct HttpCall;
}

struct DictionaryCall {
  int stageId = 0;  // 0 for a bonus word
  std::string word;
};

struct Word {
  std::string word;  // the head word
  std::string partOfSpeech;
  std::string text;        // the numbered definitions, a line each
  std::string originWord;  // as it was asked
};

struct WordList {
  std::vector<Word> wordList;
};

// `region` is the language of the definitions. A word that cannot be asked for fails like an unknown one.
std::shared_ptr<const platform::HttpCall> RequestDefinitions(const DictionaryCall& call,
                                                             const std::string& region,
                                                             double timeoutSeconds);
// A reply that makes no sense has no words.
WordList DecodeDefinitions(std::string_view reply, const std::string& askedWord);
// Says that no definition was found.
Word UndefinedWord(const std::string& askedWord);

}  // namespace palvoro
