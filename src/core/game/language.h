// The languages of the interface. The language of the puzzles is a separate choice, E_PuzzleLanguage.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/enum.h"

namespace palvoro {

NAMED_ENUM(E_Language, None, EN, KR, CH_SIMPLELIFIED, CH_TRADITIONAL, JAPANESE, INDONESIAN, VIETNAMESE, THAI,
           PORTUGUESE, FRENCH, SPANISH, RUSSIAN, GERMAN, ITALIAN, END);

// What the language calls itself.
std::string Description(E_Language language);
// Two capitals, such as "KR"; "EN" for anything that is no language.
std::string LanguageCode(E_Language language);
// The standard tag, such as "ko", by which text is shaped.
std::string LanguageTag(E_Language language);
// The interface language for a locale such as "fr_FR.UTF-8". Italian is only ever chosen by hand.
E_Language LanguageOfLocale(std::string_view locale);

// The language that the interface is in: the player's choice or, until there is one, the device's.
E_Language InterfaceLanguage();

}  // namespace palvoro
