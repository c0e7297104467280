// What the dictionary service says about one word.
#pragma once

#include <string>
#include <vector>

#include "core/data/record.h"

namespace palvoro {

struct WordEntry {
  RECORD;
  std::string FIELD(id);  // the head word
  std::string FIELD(lang);
  std::string FIELD(pos);  // the part of speech, if known
  std::vector<std::string> FIELD(definitions);
};

struct WordEntries {
  RECORD;
  std::vector<WordEntry> FIELD(entries);
};

}  // namespace palvoro
