/*
 * Answers the buttons around the board and keeps their looks in step with the game. Hints are not
 * carried out here: a tap only sends a ShowHint event, and none once the stage is cleared. What is
 * shown is read afresh from Logic() and Player() at each update. Logic().ArrowON is the shared
 * state of the aimed hint, which the arrow methods draw, cancel or act upon.
 */
#include "core/popup/popup_manager.h"
#include "core/sound/play_sound.h"
#include "core/tables/guidance_tables.h"
#include "core/tables/theme_table.h"
#include "core/tables/tuning_tables.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "play/dictionary/popup_dictionary.h"
#include "play/screen/game_scene.h"
#include "player/user_data_manager.h"
#include "puzzle/answers/look_up.h"
#include "puzzle/board/hint_state.h"
#include "puzzle/logic/logic_manager.h"
#include "services/cloud/firebase_manager.h"
#include "services/store/open_shop.h"

namespace palvoro {
namespace {

constexpr Vec2 kTitleBesideSkinHint{40, 0};
constexpr int kAimedAtTileDepth = 210;

void RequestHint(E_HintState hint) {
  if (!QFGameScene::IsClearStage()) SendGameEvent(GameEventType::ShowHint, hint);
}

// The outfit that is worn marks formable words here. The first stages do so without one, and uncounted.
bool SkinGivesHints() {
  // A daily puzzle asks for one particular outfit. Elsewhere the stage must lie beyond the limit
  // in the table: with a limit of 10, stage 10 shows no counter and stage 11 may.
  const LogicManager& logic = Logic();
  if (logic.DailyPuzzle())
    return Player().SkinIsSelected(E_SkinState::CharTwo, LogicManager::kDailyGuideSkin);
  return logic.CurStage() > DT_KX_Constraints::GetConstraints(Constraints::answer_outline) &&
         logic.IsCorrectSkin();
}

// Without a tutorial row the dictionary is open from the start. A start condition that is not a
// number counts as stage 0.
bool IsDictionaryUnlocked() {
  const auto steps = DT_KX_Tutorial::GetTutorialTableData_AboutType("dictionary_stage");
  return steps.empty() || Player().CurrentStage() >= ParseInt(steps.front()->start_cond_v1).value_or(0);
}

// The word in the theme's colour, or a dot for each of its letters while it is unfound.
std::string GapText(const std::string& word) {
  // An unfound "cat" becomes three dots and a found one its lower-case letters, both between the
  // colour tag and its closing [-].
  const bool found = Player().IsHaveCorrectAnswer(Logic().CurStage(), word);
  return fmt::format("[{}]{}[-]", ToUpper(DT_KX_Themes::GetThemeIconColor()),
                     found ? ToLower(word) : ToUtf8(std::u32string(LetterCount(word), U'●')));
}

}  // namespace

// An empty list counts as not cleared. all_of alone would be true for it, and would block the
// hints and the bonus button.
bool QFGameScene::IsClearStage() {
  const auto& answers = Logic().AllAnswerList;
  return !answers.empty() && std::ranges::all_of(answers, [](const std::string& word) {
    return Player().IsHaveCorrectAnswer(Logic().CurStage(), word);
  });
}

// The first button refreshed after viewItemTutoEffect is set takes the effect and clears the flag,
// so it plays once and on one button.
void QFGameScene::UpdateHint(const HintButton& button) {
  button.Refresh();
  if (std::exchange(viewItemTutoEffect, false))
    button.node->Instantiate("ItemGiven", tutorianObj).SetWorldPosition(button.countObj->WorldPosition());
}

void QFGameScene::OnClick_TileHint() { RequestHint(E_HintState::Tile); }

void QFGameScene::OnClick_AnswerHint() { RequestHint(E_HintState::Words); }

void QFGameScene::OnClick_Shuffle() { RequestHint(E_HintState::Shuffle); }

// While the aimed hint is on, its button shows a close icon in place of the target.
void QFGameScene::OnOffArrow() {
  lightHint.icon->SetPicture(Logic().ArrowON ? "icon_close" : "ingame_icon_hint_target");
  arrowHintBg->SetActive(Logic().ArrowON);
}

// ArrowON is already false when OnOffArrow reads it, so the button returns to its target icon.
// Nothing is redrawn if no hint was being aimed.
void QFGameScene::GameSlotOpen() {
  if (std::exchange(Logic().ArrowON, false)) OnOffArrow();
}

void QFGameScene::StartArrowHintAnim() {
  if (!Logic().ArrowON) return;
  // Only tiles still closed are raised, and empty entries in SlotList are passed over.
  for (GameSlotPref* tile : Logic().SlotList)
    if (tile && !tile->Opened()) tile->slot_FrontObj->depth = kAimedAtTileDepth;
}

void QFGameScene::UpdateSkinHint() {
  const bool shown = SkinGivesHints();
  skinHintBG->SetActive(shown);
  if (!shown) return;
  if (Logic().DailyPuzzle()) titleLb->GetNode().Parent()->position = kTitleBesideSkinHint;
  const int total = DT_KX_Constraints::GetConstraints(Constraints::skin_hint_count);
  const int found =
      std::ssize(Player().GetCorrectAnswerCount(Logic().CurStage(), Logic().CurrentStageWordList, true));
  // Shows what is left, not what was found: with a total of 5, three found words give "2/5", and
  // seven give "0/5" because the difference is held at zero.
  skinHintLabel->SetText(fmt::format("{}/{}", std::max(0, total - found), total));
}

void QFGameScene::UpdateButtonUI() {
  descHintBtn->SetActive(false);
  dictionaryBtn->SetActive(IsDictionaryUnlocked());
  Player().SetShowDictionaryAD(false);
}

void QFGameScene::OnClickDict() {
  PlayClick();
  const int stage = Logic().CurStage();
  std::vector<DictionaryCall> words;
  for (std::string& word : Logic().GetOpenedAnswer(stage, true)) words.push_back({stage, std::move(word)});
  OpenDictionary(words);
}

void QFGameScene::OnClickDictionaryAD() {
  if (IsClearStage()) return;
  PlayClick();
  LoadPopup(E_PopupPrefab::QF_4002_1_Popup_DictionaryTuto);
}

void QFGameScene::OnClickDescHint() {
  if (!IsClearStage() && !Logic().DailyPuzzle()) LoadPopup(E_PopupPrefab::QF_4020_0_Popup_DescHint);
}

void QFGameScene::OnClickOption() {
  PlayClick();
  LoadPopup(E_PopupPrefab::QF_4009_0_Popup_Settings);
}

void QFGameScene::OnClickShop() { OpenShop(); }

void QFGameScene::OnClickQuest() {
  // Closing the panel switches touch control on again, so it must come before the line that
  // switches it off for the quest popup.
  StartBonusWordCloseAnim();
  LogicManager::TouchGameControl(false);
  LoadPopup(E_PopupPrefab::QF_4018_0_Popup_Quest);
  SendGameEvent(GameEventType::EnterInit);
}

// The text "0" in the table also means that there is no line. Gaps count from zero but
// AnswerOrderIdx from one, so the word with index 1 fills {0}. Bonus words and words with index 0
// fill none.
std::optional<std::string> QFGameScene::UpdateHintDesc() {
  const StageRow* row = Logic().CurrentStageInfoData;
  if (!row || row->answer_hint == "0") return std::nullopt;
  std::string line = row->answer_hint;
  for (const Stage& word : LogicManager::GetStageData(row->idx))
    if (word.Bonus == 0 && word.AnswerOrderIdx > 0)
      line = ReplaceAll(line, fmt::format("{{{}}}", word.AnswerOrderIdx - 1), GapText(word.Word));
  // A brace still present means that a gap found no word. This is logged and gives an empty text,
  // which callers can tell from nullopt, the sign of a stage without a line.
  if (line.find('{') == std::string::npos) return line;
  FirebaseManager::SendFireBaseLog("[GameScene][Error]StoryDesc count is not match", Logic().CurStage());
  return "";
}

}  // namespace palvoro
