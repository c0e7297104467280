// Opens the dictionary on one word.
#pragma once

#include <string>

namespace palvoro {

class QFPopupDictionary;

QFPopupDictionary* OpenDictionary(int stageId, const std::string& word);
// For a tap on a found answer. Nothing opens if the stage gives no dictionary form for it.
void LookUpAnswer(const std::string& answer);

}  // namespace palvoro
