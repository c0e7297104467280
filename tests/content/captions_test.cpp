// The captions speak every interface language, keep their placeholders, and name each of the game's things
// with the one word that their language's glossary gives it.
#include <regex>

#include "content/content_fixture.h"
#include "core/tables/caption_table.h"
#include "platform/files.h"

namespace palvoro {
namespace {

constexpr std::array kInterfaceLanguages = {"en", "kr", "zh", "zt", "ja", "id", "vi",
                                            "th", "pt", "fr", "es", "ru", "de", "it"};
constexpr std::array kTerms = {"stage", "level",      "mission", "quest",  "daily_puzzle", "hint",
                               "tip",   "coin",       "star",    "outfit", "pet",          "shuffle",
                               "tile",  "bonus_word", "tier",    "rank",   "you"};

// term -> its word first, then the other forms in which captions write it, lower case.
using Glossary = std::map<std::string, std::vector<std::string>, std::less<>>;

Glossary ReadGlossary(const std::string& code) {
  Glossary glossary;
  const auto file = ProjectFolder() / "assets/captions/glossary" / (code + ".txt");
  const auto text = platform::ReadFile(file);
  EXPECT_TRUE(text) << file;
  for (const auto& line : Split(text.value_or(""), '\n')) {
    if (Trim(line).empty() || line.starts_with('#')) continue;
    const auto equals = line.find('=');
    EXPECT_NE(equals, line.npos) << file << ": " << line;
    auto& forms = glossary[Trim(line.substr(0, equals))];
    for (const auto& form : Split(line.substr(equals + 1), ','))
      if (!Trim(form).empty()) forms.push_back(ToLower(Trim(form)));
  }
  return glossary;
}

// The captions that name a thing: each must use one of the forms of `uses`, where that is given, and none of
// the forms of the words for the things it is not.
struct Naming {
  std::vector<std::string> captions;
  std::string uses;
  std::vector<std::string> never;
};

const Naming kNamings[] = {
    {{"map_key_time", "map_key_miss", "map_key_try", "caption281", "caption289", "caption302", "caption304",
      "caption312", "skins_bonus_time", "skins_bonus_miss", "skins_bonus_try"},
     "mission",
     {"quest"}},
    {{"caption050", "quest_daily", "tutorial_training_lobby", "house_tip_daily"}, "daily_puzzle", {"quest"}},
    {{"tip_daily", "push_daily_text", "caption052", "ask_push_text"}, "", {"quest"}},
    {{"map_key_hard"}, "stage", {"level"}},
    {{"common_quests", "tutorial_quest_lobby", "tip_quest"}, "quest", {"mission"}},
    {{"house_badge", "house_title"}, "tip", {"hint"}},
    {{"ranking_tiers", "ranking_tiers_text", "caption256"}, "tier", {}},
};

bool Uses(const std::string& text, const std::vector<std::string>& forms) {
  const std::string lower = ToLower(text);
  return std::ranges::any_of(forms, [&](const std::string& form) { return lower.find(form) != lower.npos; });
}

TEST_F(ContentTest, EveryCaptionSpeaksEveryInterfaceLanguage) {
  ForEachRow<CaptionRow>("DT_KX_Caption", "caption_list", [](const CaptionRow& row) {
    ForEachField(row, [&](std::string_view column, const std::string& text) {
      EXPECT_NE(text, "") << row.caption_id << " lacks " << column;
    });
  });
}

TEST_F(ContentTest, PlaceholdersAgreeAcrossLanguages) {
  const std::regex placeholder(R"(\{(\d+))");
  const auto placeholders = [&](const std::string& text) {
    std::multiset<std::string> found;
    for (std::sregex_iterator at(text.begin(), text.end(), placeholder), end; at != end; ++at)
      found.insert((*at)[1]);
    return found;
  };
  for (const char* table : {"DT_KX_Caption", "DT_KX_CaptionKR"})
    ForEachRow<CaptionRow>(table, "caption_list", [&](const CaptionRow& row) {
      const auto english = placeholders(Caption(row.caption_id));
      ForEachField(row, [&](std::string_view column, const std::string& text) {
        if (column == "caption_id" || text.empty()) return;
        // As often as in the English, too: "{0} days a week" has a seven of its own, not a second {0}.
        EXPECT_EQ(placeholders(text), english) << row.caption_id << ", " << column << ": " << text;
      });
    });
}

TEST_F(ContentTest, CaptionsKeepTheirLanguagesGlossary) {
  const auto captions = Read<CaptionRow>("DT_KX_Caption", "caption_list");
  const auto byId = captions.KeyedBy(&CaptionRow::caption_id);
  for (int number = 1; const std::string code : kInterfaceLanguages) {
    // The sources list the languages in the order of E_Language.
    const auto language = static_cast<E_Language>(number++);
    SCOPED_TRACE("assets/captions/glossary/" + code + ".txt");
    const Glossary glossary = ReadGlossary(code);
    for (const std::string term : kTerms)
      EXPECT_TRUE(glossary.contains(term) && !glossary.at(term).empty()) << "no word for " << term;
    if (glossary.size() != kTerms.size()) continue;
    // Things that a player must tell apart have words of their own.
    for (const auto& [one, other] : {std::pair{"mission", "quest"},
                                     {"mission", "daily_puzzle"},
                                     {"quest", "daily_puzzle"},
                                     {"stage", "level"},
                                     {"hint", "tip"},
                                     {"tier", "rank"}})
      EXPECT_NE(glossary.at(one)[0], glossary.at(other)[0]) << one << " and " << other;

    for (const Naming& naming : kNamings)
      for (const auto& id : naming.captions) {
        ASSERT_NE(byId.ValueOr(id), nullptr) << "no caption " << id;
        const std::string text = DT_KX_Caption::GetCaption(id, language, false);
        if (!naming.uses.empty()) {
          EXPECT_TRUE(Uses(text, glossary.at(naming.uses)))
              << id << " names a " << naming.uses << " without the word \"" << glossary.at(naming.uses)[0]
              << "\": " << text;
        }
        for (const auto& term : naming.never)
          EXPECT_FALSE(Uses(text, glossary.at(term)))
              << id << " uses the word for a " << term << " (\"" << glossary.at(term)[0] << "\"): " << text;
      }
  }
}

}  // namespace
}  // namespace palvoro
