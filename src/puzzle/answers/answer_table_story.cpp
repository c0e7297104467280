/*
 * Lays out the story's sentence, hides the answers in it and opens them again through finds and
 * hints. CreateStoryAnswerTable picks the font size and PlaceSentence turns the pieces into
 * labels, of which `answers` keeps the hidden ones. Those labels' texts are the only record here
 * of what is revealed: FindAnswer, ShowHint and RevealLetter all read it back through HiddenWord.
 * originLB serves as the ruler throughout and keeps the chosen font size, so later measurements
 * match the labels on screen.
 */
#include "core/game_log.h"
#include "core/sound/play_sound.h"
#include "core/tables/caption_table.h"
#include "core/tables/theme_table.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "play/dictionary/story_for_dict.h"
#include "player/user_data_manager.h"
#include "puzzle/answers/answer_table.h"
#include "puzzle/answers/story_answer_grid.h"
#include "puzzle/answers/thunder.h"
#include "puzzle/effects/letter_flight.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

constexpr float kStoryFontSize = 30;
constexpr float kSmallestStoryFont = 16;
constexpr float kLineGap = 7;
constexpr float kBackgroundMargin = 15;
// A flying letter at scale 1 matches text of this size.
constexpr float kFlyingLetterFontSize = 80;

struct Story {
  std::string pattern;
  std::vector<std::string> answers;
};

// The pattern and the caption are taken in the same language, because each answer gets the
// spelling that it has in the caption. A puzzle language without a case of its own falls back to
// English.
Story StoryOf(const StageRow& row, const std::vector<Stage>& words) {
  const auto [pattern, language] = [&]() -> std::pair<std::string, E_Language> {
    switch (PuzzleLanguage()) {
      case E_PuzzleLanguage::French: return {row.answer_hint_fr, E_Language::FRENCH};
      case E_PuzzleLanguage::Korean: return {row.answer_hint_kr, E_Language::KR};
      default: return {row.answer_hint, E_Language::EN};
    }
  }();
  const std::string caption = DT_KX_Caption::GetCaption(row.result_hint, language, false);
  Story story{pattern};
  for (const Stage& word : words) story.answers.push_back(SpeltAsIn(caption, word.Word));
  return story;
}

// Leaves its text in the ruler and measures at the ruler's current font size, so set the size
// before calling.
Vec2 Measure(Label& ruler, std::string text) {
  ruler.SetText(std::move(text));
  return ruler.PrintedSize();
}

// The middle of each letter of a word that is centred on its label's position.
std::vector<float> LetterCentres(Label& ruler, const std::string& word) {
  const float left = -Measure(ruler, word).x / 2;
  std::vector<float> centres;
  std::string soFar;
  // A letter's centre is the width up to and including it, less half its own. Letters 20 and 10
  // wide that print 30 wide together start at -15 and have their centres at -5 and 10.
  for (const std::string& letter : LogicManager::CutWords(word))
    centres.push_back(left + Measure(ruler, soFar += letter).x - Measure(ruler, letter).x / 2);
  return centres;
}

}  // namespace

void QFAnswerTable::CreateStoryAnswerTable() {
  // Outside the story, or without a stage row, the sentence's area is switched off and the rows
  // stay as they are.
  const StageRow* row = Logic().StoryMode ? Logic().CurrentStageInfoData : nullptr;
  widget->SetActive(row != nullptr);
  if (!row) return;
  RegisterGameEvents({GameEventType::StageClear, GameEventType::LightHintForStory,
                      GameEventType::CheckAnswer_Success_LogicManager});
  sizeScaler->SetActive(false);

  const Story story = StoryOf(*row, Logic().CurrentStageWordList);
  const auto fits = [this](const std::string& line) { return Measure(*originLB, line).x <= widget->size.x; };
  // Tries sizes from 30 down to 16 and breaks the sentence anew at each, since `fits` measures
  // with the size just set. In a room 176 high, 4 lines of height 38 need 4 * 45 = 180 and are too
  // tall, while at height 36 they need 172 and fit. Size 16 is taken even if it is too tall, which
  // ends the loop.
  for (originLB->fontSize = kStoryFontSize;; --originLB->fontSize) {
    const auto lines = BreakSentence(story.pattern, story.answers, fits);
    const float lineHeight = Measure(*originLB, Join(story.answers, "")).y;
    const bool tooTall = lines.size() * (lineHeight + kLineGap) > widget->size.y;
    if (!tooTall || originLB->fontSize <= kSmallestStoryFont) return PlaceSentence(lines, lineHeight);
  }
}

void QFAnswerTable::ClearStory() {
  // Destroying the parent takes the labels with it, so `answers` has to be emptied too. The fresh
  // parent is what PlaceSentence fills next.
  if (parentForStory) parentForStory->Destroy();
  parentForStory = widget->GetNode().AddChild("parentForStory");
  answers.clear();
  storyBg->SetEnabled(false);
}

void QFAnswerTable::PlaceSentence(const std::vector<SentenceLine>& lines, float lineHeight) {
  ClearStory();
  // The distance between the centres of the first and last lines. Three lines of height 33 span
  // 80, so they stand at 40, 0 and -40, on a background 80 + 33 + 30 = 143 high.
  const float span = (lines.size() - 1) * (lineHeight + kLineGap);
  storyBg->size.y = span + lineHeight + 2 * kBackgroundMargin;
  storyBg->SetEnabled(true);

  float y = span / 2;
  for (const SentenceLine& line : lines) {
    float x = -std::ceil(widget->size.x / 2);
    for (const SentencePiece& piece : line) {
      Label& label = *originLB->GetNode().Clone(*parentForStory).Get<Label>();
      label.SetText(piece.isAnswer ? HiddenWord::Hide(piece.text) : piece.text);
      label.SetActive(true);
      // x is the piece's left edge while a label is placed by its middle, hence the half width.
      label.GetNode().position = {x + label.Size().x / 2, y};
      x += label.Size().x;
      if (!piece.isAnswer) continue;
      answers.push_back(label);
      // Has to come before OpenStoryWord, which looks this component up on the label's node.
      StoryForDict::AddTo(label);
      label.GetNode()
          .Instantiate("StoryAnswerGrid", BuildStoryAnswerGrid)
          .Get<KXStoryAnswerGrid>()
          ->Init(label);
      // The board takes touches a moment before the sentence is there.
      if (Player().IsHaveCorrectAnswer(Logic().CurStage(), piece.text)) OpenStoryWord(label);
    }
    y -= lineHeight + kLineGap;
  }
}

Label* QFAnswerTable::FindAnswer(const std::string& word) const {
  // Compares the plain word, so an answer is found whether it is hidden, partly shown or open. If
  // the same word occurs twice, the first one is returned.
  for (Label* label : answers)
    if (EqualsIgnoreCase(HiddenWord::Plain(label->Text()), word)) return label;
  return nullptr;
}

void QFAnswerTable::CreateWordTweenPref(GameEvent& ge) {
  if (!Logic().StoryMode) return;
  ge.Reset();
  const std::string word = ToUpper(ge.ReadString());
  const bool isBonus = ge.ReadBool();
  ge.Reset();

  const TileList& tiles = Logic().SelectedSlotPrefList;
  // Letters of a bonus word fly to one common spot and leave the sentence alone.
  if (isBonus) {
    for (const auto& tile : tiles)
      FlyLetter(*tile, {Logic().BonusWordEndTrans->WorldPosition()}, OnBonusLetterLanded);
    return;
  }
  const Handle<Label> label = FindAnswer(word);
  // With no label there is no flight and so no landing to call SlotAllOpened; it has to be called
  // here.
  if (!label) {
    QFLogError(word + "는 정답 단어에 없습니다. 확인");
    return Logic().SlotAllOpened();
  }

  const auto letters = LogicManager::CutWords(word);
  const auto centres = LetterCentres(*originLB, word);
  std::vector<LetterPlace> places;
  for (size_t i = 0; i < letters.size(); ++i)
    places.push_back({letters[i], label->GetNode().ToWorld({centres[i], 0})});
  const std::vector<Vec2> targets = FlightTargets(tiles, std::move(places));

  // The landings share one counter, and the last of them opens the word: with 5 tiles, the fifth.
  // The sentence may be cleared during the flight, so the label's handle is checked again.
  const Callback onLanded = [label, inFlight = std::make_shared<size_t>(tiles.size())] {
    Logic().SlotAllOpened();
    if (--*inFlight == 0 && label) OpenStoryWord(*label);
  };
  // Scales the letter to the sentence's text: at font size 30 it is 30 / 80 = 0.375.
  for (size_t i = 0; i < tiles.size(); ++i)
    FlyLetter(*tiles[i], {targets[i], label->fontSize / kFlyingLetterFontSize}, onLanded);
}

void QFAnswerTable::OpenStoryWord(Label& label) {
  // Removes the box and any hint effects put on the label. StoryForDict sits on the label's own
  // node, so it survives and can be given the word.
  label.GetNode().DestroyChildren();
  label.SetText(HiddenWord::Plain(label.Text()));
  label.color = DT_KX_Themes::GetStoryThemeColor();
  label.GetNode().Get<StoryForDict>()->SetWord(label.Text());
}

void QFAnswerTable::ShowHint(bool isThunder, bool isPet, const std::vector<SelectableWord>& formable) {
  const auto showsALetter = [](const Label* label) { return !HiddenWord::Revealed(label->Text()).empty(); };
  // A pet's hint is dropped once some answer shows a letter, and then no callback event is sent
  // either.
  if (isPet && std::ranges::any_of(answers, showsALetter)) return;

  const auto hidesALetter = [](const Label* label) {
    return label && HiddenWord::CanShowHint(label->Text());
  };
  const int count = isThunder ? DrawThunderLetterCount() : 1;
  int revealed = 0;
  for (; revealed < count; ++revealed) {
    // Gathered anew each round, because the last reveal may have used up a word. When no candidate
    // is left the loop stops early, so `revealed` can stay below `count`.
    std::vector<Label*> candidates;
    std::ranges::copy_if(answers, std::back_inserter(candidates), hidesALetter);
    if (candidates.empty()) break;
    // The first letter goes to a word that can be formed now, if there is one.
    const auto useful = std::ranges::find_if(formable, [&](const SelectableWord& each) {
      // FindAnswer gives null for a formable word that is not in the sentence, which hidesALetter
      // turns into false.
      return revealed == 0 && hidesALetter(FindAnswer(each.word));
    });
    RevealLetter(useful != formable.end() ? *FindAnswer(useful->word)
                                          : *candidates[Rng().Range(0, static_cast<int>(candidates.size()))]);
  }

  if (isPet && revealed > 0) Player().SetAcquiredBoneReward(Player().AcquiredBoneReward() - 1);
  // Only a plain hint that showed a letter counts as charged; a thunder, a pet or a hint that
  // found nothing to show sends false.
  const bool isCharged = revealed > 0 && !isThunder && !isPet;
  SendGameEvent(GameEventType::LightHintForStoryCallBack, isCharged);
}

void QFAnswerTable::RevealLetter(Label& label) {
  PlaySound(E_SESound::SE_gameplay_21);
  // Must be read before RevealNext changes the text: the number of letters shown so far is the
  // index of the next one, so after 2 letters the effect goes to index 2, the third.
  const int index = LetterCount(HiddenWord::Revealed(label.Text()));
  label.SetText(HiddenWord::RevealNext(label.Text()));
  label.GetNode().Instantiate("HintEffect", hintEffectPref).position = {
      LetterCentres(*originLB, HiddenWord::Plain(label.Text()))[index], 0};
}

}  // namespace palvoro
