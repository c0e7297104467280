// Opens the dictionary on words that the player has found.
#pragma once

#include <string>
#include <vector>

namespace palvoro {

class QFPopupDictionary;
struct DictionaryCall;

QFPopupDictionary* OpenDictionary(const std::vector<DictionaryCall>& words);
// For a tap on a found answer. Nothing opens if the stage gives no dictionary form for it.
void LookUpAnswer(const std::string& answer);

}  // namespace palvoro
