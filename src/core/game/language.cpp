/*
 * Describes the interface languages in one table and works out which of them is in use.
 * InterfaceLanguage takes the stored choice if the table has it, and otherwise gives the device's
 * locale to LanguageOfLocale, which searches the same table by tag. Values without a row, such as
 * None and END, fall back to English, or to the enumerator's name in Description.
 */
#include "core/game/language.h"

#include <algorithm>

#include "core/util/util.h"
#include "engine/base/strings.h"
#include "engine/runtime.h"
#include "platform/device.h"

namespace palvoro {
namespace {

struct LanguageInfo {
  E_Language language;
  std::string_view code;
  std::string_view locale;
  std::string_view nativeName;
};

using enum E_Language;

// The order matters for Chinese: both rows have the locale "zh", and a search by locale stops at
// the first, so the simplified row has to come before the traditional one.
constexpr LanguageInfo kLanguages[] = {
    {EN, "EN", "en", "English"},
    {KR, "KR", "ko", "한국어"},
    {CH_SIMPLELIFIED, "CH", "zh", "简体中文"},
    {CH_TRADITIONAL, "TW", "zh", "繁體中文"},
    {JAPANESE, "JP", "ja", "日本語"},
    {INDONESIAN, "IN", "id", "Bahasa Indonesia"},
    {VIETNAMESE, "VI", "vi", "Tiếng Việt"},
    {THAI, "TH", "th", "ไทย"},
    {PORTUGUESE, "PT", "pt", "Português"},
    {FRENCH, "FR", "fr", "Français"},
    {SPANISH, "SP", "es", "Español"},
    {RUSSIAN, "RU", "ru", "Русский"},
    {GERMAN, "GE", "de", "Deutsch"},
    {ITALIAN, "IT", "it", "Italiano"},
};

const LanguageInfo* Find(E_Language language) {
  const auto found = std::ranges::find(kLanguages, language, &LanguageInfo::language);
  return found == std::end(kLanguages) ? nullptr : found;
}

}  // namespace

std::string Description(E_Language language) {
  const LanguageInfo* info = Find(language);
  return info ? std::string(info->nativeName) : EnumName(language);
}

std::string LanguageCode(E_Language language) {
  const LanguageInfo* info = Find(language);
  return std::string(info ? info->code : "EN");
}

std::string LanguageTag(E_Language language) {
  // The table's "zh" does not tell the two scripts apart, so traditional Chinese gets its own tag.
  if (language == CH_TRADITIONAL) return "zh-TW";
  const LanguageInfo* info = Find(language);
  return std::string(info ? info->locale : "en");
}

E_Language LanguageOfLocale(std::string_view locale) {
  // Encoding and modifier are cut off and both separators made one: "zh-Hant_TW.UTF-8" becomes
  // "zh_hant_tw" and splits into "zh", "hant" and "tw".
  const std::string name = ToLower(locale.substr(0, locale.find_first_of(".@")));
  const auto tags = Split(ReplaceAll(name, "-", "_"), '_');
  // Only the second part decides. "zh_TW" is traditional, while "zh-Hans-HK" has "hans" there and
  // goes on to the table, which gives simplified.
  if (tags[0] == "zh" && tags.size() > 1)
    for (const char* traditional : {"hant", "tw", "hk", "mo"})
      if (tags[1] == traditional) return CH_TRADITIONAL;

  const auto found = std::ranges::find(kLanguages, tags[0], &LanguageInfo::locale);
  // A locale that no row matches gives English, and so does "it".
  return found == std::end(kLanguages) || found->language == ITALIAN ? EN : found->language;
}

E_Language InterfaceLanguage() {
  // Without a stored choice this reads 0, which is None and has no row, so the device's locale
  // decides.
  const auto chosen = static_cast<E_Language>(QFUtil::GetPlayerPrefs_Integer(E_PlayerPrefsKeys::Language, 0));
  return Find(chosen) ? chosen : LanguageOfLocale(Device().locale);
}

}  // namespace palvoro
