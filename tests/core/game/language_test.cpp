/*
 * Maps locale names of various spellings to a game language, and languages to their codes.
 * Whatever is not recognised ends up as English, so neither function has a failure to report.
 */
#include "core/game/language.h"

#include <gtest/gtest.h>

namespace palvoro {
namespace {

TEST(LanguageTest, FollowsTheLocale) {
  using enum E_Language;
  // Encoding and modifier are ignored, and underscore and hyphen count alike. The language part
  // must match whole, so kok is not taken for ko. Chinese is simplified unless the region or
  // script says otherwise. An Italian device gets English, although Italian exists as a language.
  const std::pair<const char*, E_Language> cases[] = {{"de_DE.UTF-8", GERMAN},
                                                      {"ko", KR},
                                                      {"pt-BR", PORTUGUESE},
                                                      {"zh_CN", CH_SIMPLELIFIED},
                                                      {"zh", CH_SIMPLELIFIED},
                                                      {"zh_TW.UTF-8", CH_TRADITIONAL},
                                                      {"zh-Hant", CH_TRADITIONAL},
                                                      {"fr@euro", FRENCH},
                                                      {"it_IT", EN},
                                                      {"kok_IN", EN},
                                                      {"C", EN},
                                                      {"", EN}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(LanguageTest, WhatIsNoLanguageHasTheEnglishCode) {
  EXPECT_EQ(LanguageCode(E_Language::ITALIAN), "IT");
  EXPECT_EQ(LanguageCode(E_Language::None), "EN");
  EXPECT_EQ(LanguageCode(E_Language::END), "EN");
}

}  // namespace
}  // namespace palvoro
