// The words that count as a bonus when they are formed on a board that did not ask for them. The lists are
// large, so each stays the sorted text that it was baked as, in the file, and is searched by bisection: a
// look-up reads a few pages of it, and the game keeps none of it in its own memory.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace palvoro {

class TableFolder;
namespace platform {
class MappedFile;
}

class BonusWordList {
 public:
  void Read(const TableFolder& files);
  // What follows the word on its line, which may be nothing. Case is ignored; accents are not.
  std::optional<std::string_view> Find(std::string_view word) const;

 private:
  std::optional<std::string_view> Search(std::string_view upperCase) const;

  std::shared_ptr<const platform::MappedFile> file;
  std::string_view lines;
};

// English and Korean.
class KX_DT_Bonus : public BonusWordList {
 public:
  // Looks in the French table during a French puzzle.
  static bool CheckBonusWordInTable(std::string_view word);
  // The letter that a word is filed under in a dictionary: its first, or for Hangul its first consonant.
  static std::string GetInitial(std::string_view letter);
};

class DT_KX_BonusFR : public BonusWordList {
 public:
  static bool CheckBonusWordInTable(std::string_view word);
  // The French word's English counterpart, when one is known.
  static std::optional<std::string> GetEngBonusWord(std::string_view originWord);
};

}  // namespace palvoro
