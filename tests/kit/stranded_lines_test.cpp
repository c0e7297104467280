// Tips and the travellers' speech in the languages written without spaces between words, laid out in the
// boxes that the game shows them in: no line of a text that takes more than one is left holding only a letter
// or two, or only the marks that close a sentence.
#include <gmock/gmock.h>

#include "core/game/game_manager.h"
#include "core/game/language.h"
#include "core/tables/caption_table.h"
#include "core/tables/guidance_tables.h"
#include "core/tables/loaded_table.h"
#include "core/tables/skin_table.h"
#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "kit/kit.h"
#include "lobby/tips/tooltip_maker.h"
#include "lobby/tutorial/tutorial.h"
#include "lobby/tutorial/tutorial_guide.h"
#include "play/result/game_result.h"
#include "play/story/story_result.h"
#include "services/local/house_ads.h"
#include "support/game_fixture.h"

namespace palvoro {
namespace {

// The lines of a label as it lays them out now.
std::vector<std::string> LinesOf(const Label& label) {
  const std::string text = label.PlainText();
  std::vector<std::string> lines;
  const auto& starts = label.LineStarts();
  for (size_t line = 0; line < starts.size(); ++line) {
    const size_t end = line + 1 < starts.size() ? starts[line + 1] : text.size();
    lines.push_back(text.substr(starts[line], end - starts[line]));
  }
  return lines;
}

// Judged on its own terms, apart from the rule that the labels follow.
bool HoldsTooLittle(const std::string& line) {
  int letters = 0;
  bool onlyClosing = true;
  for (const std::u32string& grapheme : Graphemes(line)) {
    if (grapheme == U" " || grapheme == U"\n" || grapheme == U"\u3000") continue;
    ++letters;
    onlyClosing =
        onlyClosing && std::u32string_view(U"。、，．！？」』）】〉》…!?.,:;)").find(grapheme.front()) !=
                           std::u32string_view::npos;
  }
  return letters > 0 && (letters <= 2 || onlyClosing);
}

TEST(StrandedLine, CountsLettersWithTheirMarksAndLeavesSpacesOut) {
  struct Case {
    const char* line;
    bool stranded;
  };
  const Case cases[] = {{"す。", true},  {"ね！」", false}, {"。」", true},    {"ที่", true},
                        {"ที่นี่นะ", false}, {" 好 ", true},    {"好吗？", false}, {"", false},
                        {"……", true},    {"Hi", true},      {"abc", false}};
  for (const Case& c : cases) EXPECT_EQ(IsStrandedLine(c.line), c.stranded) << c.line;
}

class StrandedLines : public GameFixture, public testing::WithParamInterface<E_Language> {
 protected:
  // Fails on each caption whose lines in this label leave one nearly empty, showing how it broke.
  void ExpectEvenLines(Label& label, std::string_view place, const std::vector<std::string>& texts) {
    ASSERT_FALSE(texts.empty()) << place;
    for (const std::string& text : texts) {
      label.SetText(text);
      const auto lines = LinesOf(label);
      if (lines.size() > 1 && std::ranges::any_of(lines, HoldsTooLittle))
        ADD_FAILURE() << fmt::format("{} in {}: \"{}\"", place, LanguageCode(GetParam()), Join(lines, "⏎"));
    }
  }

  static std::vector<std::string> Captions(std::string_view prefix) {
    std::vector<std::string> texts;
    for (const std::string& id : Loaded<DT_KX_Caption>().IdsStartingWith(prefix))
      texts.push_back(Caption(id));
    return texts;
  }

  Node& Build(const std::string& name, const Builder& build) { return MainCamera().Instantiate(name, build); }
};

TEST_P(StrandedLines, InTheLobbysTips) {
  Game().SetLanguage(GetParam());
  Node& lobby = Build("Lobby", [](Node& root) {
    TipTargets targets;
    for (Handle<Node>* target : {&targets.daily, &targets.outfits, &targets.quests, &targets.themes,
                                 &targets.album, &targets.camera, &targets.ranking})
      *target = root.AddChild("Button");
    BuildTips(root, {-40, 400}, targets);
  });
  std::vector<std::string> tips;
  for (int row = 1; row <= DT_KX_Guide::GetGuideDataCount(); ++row)
    for (const SkinRow* outfit : DT_KX_Skin::GetSkinTableList(E_SkinState::CharOne))
      tips.push_back(Caption(DT_KX_Guide::GetCaption(row), Caption(outfit->caption_id)));
  ExpectEvenLines(*lobby.Get<LobbyTooltipMaker>()->label, "lobby tip", tips);
}

TEST_P(StrandedLines, OnTheHouseCardsAndBanner) {
  Game().SetLanguage(GetParam());
  Node& card = Build("Card", [](Node& root) { BuildHouseCard(root, AdFormat::Interstitial); });
  ExpectEvenLines(*card.GetInChildren<HouseTip>()->text, "house card", Captions("house_tip_"));
  Node& banner = Build("Banner", BuildHouseBanner);
  ExpectEvenLines(*banner.GetInChildren<HouseTip>()->text, "house banner", Captions("house_tip_"));
}

TEST_P(StrandedLines, InTheTutorialsSpeech) {
  Game().SetLanguage(GetParam());
  Node& overlay = Build("Tutorial", BuildTutorialOverlay);
  std::vector<std::string> lines = Captions("tutorial_");
  for (const char* lesson : {"caption_tutorial017", "caption_tutorial019", "caption_tutorial020"})
    lines.push_back(Caption(lesson));
  ExpectEvenLines(*overlay.Get<QFTutorial>()->guide->text, "tutorial", lines);
}

TEST_P(StrandedLines, InTheTravelAndStoryLines) {
  Game().SetLanguage(GetParam());
  Node& result = Build("Result", BuildGameResult);
  ExpectEvenLines(*result.Get<QFGameResult>()->subDescLabel, "travel line", Captions("travel_"));
  Node& story = Build("Story", BuildStoryResult);
  ExpectEvenLines(*story.Get<QFStoryResult>()->descLabel, "story line", Captions("story_"));
}

// Text with spaces between its words wraps at the full width, as it always has, even when that leaves a short
// last line.
TEST_F(StrandedLines, LeavesTheOtherLanguagesAlone) {
  Game().SetLanguage(E_Language::EN);
  Node& root = Build("Text", [](Node&) {});
  Label& balanced = kit::Text(root, {}, {300, 200}, kit::kBody);
  Label& plain = kit::Text(root, {}, {300, 200}, kit::kBody);
  plain.balanced = false;
  for (Label* label : {&balanced, &plain}) label->SetText("A tip that runs just past the end of it");
  // The width at which the last line holds a single word of two letters.
  bool found = false;
  for (float width = 200; width < 500 && !found; width += 4) {
    plain.size.x = balanced.size.x = width;
    found = plain.LineStarts().size() > 1 && IsStrandedLine(LinesOf(plain).back());
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(balanced.LineStarts(), plain.LineStarts()) << Join(LinesOf(balanced), "|");
  EXPECT_EQ(balanced.PrintedSize(), plain.PrintedSize());
}

// The note under the house card wraps at its full width with "します。" alone on its last line: four letters,
// more than the rule counts, but still left over. It is balanced too.
TEST_F(StrandedLines, EndsNoParagraphOnALeftOverLine) {
  Game().SetLanguage(E_Language::JAPANESE);
  Node& root = Build("Text", [](Node&) {});
  Label& balanced = kit::Text(root, {}, {570, 76}, kit::kSmall.OnScenery(), "house_explained");
  Label& plain = kit::Text(root, {}, {570, 76}, kit::kSmall.OnScenery(), "house_explained");
  plain.balanced = false;
  const auto letters = [](const std::string& line) {
    return std::ranges::count_if(Graphemes(line),
                                 [](const std::u32string& grapheme) { return grapheme != U" "; });
  };
  const auto lastShare = [&](const Label& label) {
    const auto lines = LinesOf(label);
    long longest = 0;
    for (const std::string& line : lines) longest = std::max(longest, static_cast<long>(letters(line)));
    return static_cast<float>(letters(lines.back())) / static_cast<float>(longest);
  };
  ASSERT_EQ(plain.LineStarts().size(), 2u);
  EXPECT_LT(lastShare(plain), 0.25f) << Join(LinesOf(plain), "|");
  EXPECT_EQ(balanced.LineStarts().size(), 2u);
  EXPECT_GT(lastShare(balanced), 0.75f) << Join(LinesOf(balanced), "|");
}

INSTANTIATE_TEST_SUITE_P(Scripts, StrandedLines,
                         testing::Values(E_Language::JAPANESE, E_Language::CH_SIMPLELIFIED,
                                         E_Language::CH_TRADITIONAL, E_Language::THAI),
                         [](const auto& test) { return LanguageCode(test.param); });

}  // namespace
}  // namespace palvoro
