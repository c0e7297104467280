// The built-in dictionary. It searches the sorted files that are baked with the game, without loading them.
#pragma once

#include <filesystem>
#include <optional>

#include "services/remote/word_entries.h"

namespace palvoro {

// The entry of a lower-case word in that region's language, or else in English. None for an unknown word or a
// file that cannot be read.
std::optional<WordEntry> FindInDictionary(const std::filesystem::path& file, const std::string& word,
                                          const std::string& region);

}  // namespace palvoro
