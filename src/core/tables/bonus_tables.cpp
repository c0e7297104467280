#include "core/tables/bonus_tables.h"

#include <algorithm>

#include "core/tables/loaded_table.h"
#include "core/tables/table_folder.h"
#include "engine/base/strings.h"
#include "platform/log.h"
#include "player/shared_data_manager.h"

namespace palvoro {
namespace {

constexpr char32_t kFirstSyllable = 0xAC00;
constexpr char32_t kLastSyllable = 0xD7A3;
constexpr int kSyllablesPerInitial = 588;
// The nineteen initial consonants in syllable order, the doubled ones folded to their plain forms.
constexpr std::u32string_view kPlainInitials = U"ㄱㄱㄴㄷㄷㄹㅁㅂㅂㅅㅅㅇㅈㅈㅊㅋㅌㅍㅎ";

}  // namespace

void BonusWordList::Read(const TableFolder& files) {
  file = files.MapText("words.txt");
  lines = file->Bytes();
  // The search halves the list, so one word out of place would hide others without a word of warning.
  std::string_view previous, rest = lines;
  for (int line = 1; !rest.empty(); ++line) {
    const std::string_view entry = rest.substr(0, rest.find('\n'));
    const std::string_view word = entry.substr(0, entry.find('\t'));
    if (line > 1 && word <= previous)
      throw TableError(fmt::format("{}:{}: the words are not in order", files.FileName("words.txt"), line));
    previous = word;
    rest.remove_prefix(std::min(entry.size() + 1, rest.size()));
  }
  file->Forget();
}

std::optional<std::string_view> BonusWordList::Find(std::string_view word) const {
  if (!file) return std::nullopt;
  const auto found = Search(ToUpper(word));
  // The pages that a look-up read are let go, or a long game would gather the whole list in memory.
  file->Forget();
  return found;
}

std::optional<std::string_view> BonusWordList::Search(std::string_view wanted) const {
  // `range` is always whole lines. UTF-8 compared as bytes sorts by code point, as the list does.
  std::string_view range = lines;
  while (!range.empty()) {
    const size_t breakBefore = range.substr(0, range.size() / 2).rfind('\n');
    const size_t start = breakBefore == range.npos ? 0 : breakBefore + 1;
    const std::string_view line = range.substr(start, range.find('\n', start) - start);
    const std::string_view listed = line.substr(0, line.find('\t'));
    if (listed == wanted) return line.substr(std::min(listed.size() + 1, line.size()));
    range = wanted < listed ? range.substr(0, start)
                            : range.substr(std::min(start + line.size() + 1, range.size()));
  }
  return std::nullopt;
}

bool KX_DT_Bonus::CheckBonusWordInTable(std::string_view word) {
  if (PuzzleLanguage() == E_PuzzleLanguage::French) return DT_KX_BonusFR::CheckBonusWordInTable(word);
  return Loaded<KX_DT_Bonus>().Find(word).has_value();
}

std::string KX_DT_Bonus::GetInitial(std::string_view letter) {
  if (letter.empty()) return "";
  const char32_t first = ToLetters(letter).front();
  if (first >= kFirstSyllable && first <= kLastSyllable)
    return ToUtf8(kPlainInitials[(first - kFirstSyllable) / kSyllablesPerInitial]);
  LogInfo(fmt::format("{}는 한글이 아님", letter));
  return ToUtf8(first);
}

bool DT_KX_BonusFR::CheckBonusWordInTable(std::string_view word) {
  return Loaded<DT_KX_BonusFR>().Find(word).has_value();
}

std::optional<std::string> DT_KX_BonusFR::GetEngBonusWord(std::string_view originWord) {
  const auto english = Loaded<DT_KX_BonusFR>().Find(originWord);
  if (!english || english->empty()) return std::nullopt;
  return std::string(*english);
}

}  // namespace palvoro
