/*
 * Takes a finished stage, shows its result and moves the player on. Init works out from the stage
 * tables what was cleared, fills the screen, then stores the progress, and at its end starts
 * ResultAnimation, which fills the bar, hands over the theme gift if a theme was completed and
 * brings in the buttons. The flags set in Init steer the later steps. OnClickLevel is the common
 * way out: it tears the screen down, then opens a story chapter or the play screen.
 */
#include "play/result/game_result.h"

#include "core/effects/anim_states.h"
#include "core/game/game_manager.h"
#include "core/game_log.h"
#include "core/loading/load_manager.h"
#include "core/sound/play_sound.h"
#include "core/sound/sound_manager.h"
#include "core/speech/text_to_speech.h"
#include "core/tables/caption_table.h"
#include "core/tables/theme_table.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "lobby/lobby/lobby.h"
#include "meta/quests/quest_manager.h"
#include "play/dictionary/word_look_up.h"
#include "play/result/result_rules.h"
#include "play/screen/game_scene.h"
#include "play/story/chapter_slot_pref.h"
#include "player/user_data_manager.h"
#include "puzzle/answers/look_up.h"
#include "puzzle/logic/logic_manager.h"
#include "services/ads/ad_manager.h"
#include "services/ads/popup_free_coin.h"
#include "services/game_service_manager.h"
#include "services/store/open_shop.h"

namespace palvoro {
namespace {

constexpr int kRiseOverLastScreen = 2;

}  // namespace

void QFGameResult::Init(std::vector<std::string> openedWords, const std::vector<std::string>&) {
  RegisterGameEvents({GameEventType::ChangeTranslate, GameEventType::AutoRun});
  if (QFGameScene::Exists()) QFGameScene::Instance().DestroyUI();
  currentStageData = Logic().CurrentStageInfoData;
  openedWordList = std::move(openedWords);
  backGround->SetPicture(DT_KX_Themes::GetThemeName());
  SoundManager::Instance().StopSound_BGM(true);
  Game().AddBackButtonEvent(ACTION(*this, OnClickLevel));
  SendGameEvent(GameEventType::GameResultOpened);
  PlaySound(E_SESound::SE_gameplay_30);
  // Draws two steps above the screen opened last: over a queue of 3500 this panel gets 3502. If
  // that screen has no panel, the queue from the template stays.
  if (const Node* last = LoadManager::Instance().GetLastGameObject(); last && last->Get<Panel>())
    panel->renderQueue = last->Get<Panel>()->EffectiveRenderQueue() + kRiseOverLastScreen;
  if (!currentStageData) return QFLogError("현재 완료한 스테이지의 테이블 정보가 없습니다.");

  QFPopupFreeCoin::SendFacebookStageLog(E_FBLogCustomEventName::i_scene_clear, true, "");
  nextStageData = DT_KX_StageList::GetStageTableStageInfoData(currentStageData->next_idx);
  if (nextStageData) {
    // LastStage must be read here, since RecordNewClear moves it on. If the stage reached has
    // order 12 and the next one 13, the clear is new; on a replay of stage 5 the next is 6, and 12
    // < 6 fails.
    const StageRow* reached = DT_KX_StageList::GetStageTableStageInfoData(Player().LastStage());
    isNewClear = reached && reached->order_idx < nextStageData->order_idx;
    animator->SetBool(kRewardTakenParameter, reached && reached->theme_gidx != currentStageData->theme_gidx);
    isGroupClear = nextStageData->theme_gidx != currentStageData->theme_gidx;
    isPhotoGroupClear = nextStageData->photo_gidx != currentStageData->photo_gidx;
  }
  SetUI();
  GameServiceManager::Instance().CheckService_AskPush(currentStageData->order_idx);
  Logic().petAlarmForNewClear = isNewClear;
  if (isNewClear) RecordNewClear();

  Player().ClearAtStageHintData(Player().CurrentStage());
  // The last stage of the table has no follower: the current stage stays, and its answers and
  // saved board are cleared.
  if (nextStageData) {
    Player().setStage(nextStageData->idx);
  } else {
    Player().ClearCorrectAnswer();
    Player().ClearStageSavedBoardData();
  }
  Player().SaveUserData();
  LogicManager::IsShowInterstitial(false);
  Game().SetCurrentUI(E_CurrentUI::GameResult, &GetNode(), false);
  StartRoutine(ResultAnimation());
}

void QFGameResult::SetUI() {
  const StageRow& stage = *currentStageData;
  clearLb->SetText(Caption("caption051", stage.order_idx));
  TitleSubName->SetCaption(stage.question);
  Logic().MakeAnswerSlotList(*answerSlotGroup, *sizeScaler, true, true);
  playVoiceButton->SetActive(HasTravelLine() && PuzzleLanguage() != E_PuzzleLanguage::Korean);
  UpdateSubDescLabel(false);

  const size_t groupSize = DT_KX_StageList::GetStageTableStageInfoListByThemeIdx(stage.theme_gidx).size();
  progressPoint = 1.0f / static_cast<float>(groupSize);
  progressLb->SetText(fmt::format("{}/{}", stage.theme_order_idx, groupSize));
  // Fourth of ten stages, cleared for the first time: the bar starts at 0.1 * 3 = 0.3 and
  // ResultAnimation takes it to 0.4. On a replay it stands at 0.4 at once.
  progress->SetValue(progressPoint * (stage.theme_order_idx - (isNewClear ? 1 : 0)));
  if (const std::string theme = DT_KX_Themes::GetNextThemeName(stage.idx); theme != "0")
    giftTexture->SetPicture(theme);

  StagePrevBtn_LevelLabel->SetText(Caption("caption036", stage.order_idx));
  StageNextBtn_LevelLabel->SetText(nextStageData ? Caption("caption036", nextStageData->order_idx)
                                                 : Caption("caption083"));
}

void QFGameResult::SetRewardButton() {
  const E_ItemType type = currentStageData->ad_result_type;
  if (type != E_ItemType::Gold && !IsHintItem(type)) return;
  const std::string picture = LogicManager::GetItemSpriteNameByType(type);
  itemIcon->SetPicture(picture);
  if (IsHintItem(type)) itemIconShadow->SetPicture(picture + "_shadow");
  itemLabel->SetText(fmt::format("x{}", currentStageData->ad_result_value));
}

// Runs just for a new clear, which Init finds only when there is a next stage, so nextStageData is
// set here.
void QFGameResult::RecordNewClear() {
  const int reached = nextStageData->idx;
  Player().SetLastStage(reached);
  if (!Logic().DailyPuzzle()) QuestManager::Instance().UpdateQuestData(E_QuestType::StageClear, reached);
  if (isPhotoGroupClear) Logic().isReadyToChapter = true;

  const std::vector<E_Alarm> due = AlarmsDueBefore(reached);
  // With nothing due the alarms keep their state; otherwise all three are rewritten, so one that
  // is not in the list is set to false.
  if (due.empty()) return;
  Player().SetLastAlarmStage(reached);
  for (E_Alarm alarm : {E_Alarm::Theme, E_Alarm::Share, E_Alarm::Skin})
    Player().SetAlarmDataDict(alarm, std::ranges::count(due, alarm) > 0);
}

// Called from SetUI and again when the translation is switched. A stage whose hint is "0" has no
// line and sends no event.
void QFGameResult::UpdateSubDescLabel(bool inEnglish) {
  if (!currentStageData || !HasTravelLine()) return;
  SendGameEvent(GameEventType::ShowTranslate, true);
  subDescLabel->SetText(DT_KX_Caption::GetCaption(currentStageData->result_hint,
                                                  inEnglish ? E_Language::EN : E_Language::None));
  scrollView->ResetPosition();
}

Routine QFGameResult::ResultAnimation() {
  if (isNewClear) {
    constexpr float kStagesPerSecond = 2;
    PlaySound(E_SESound::SE_gameplay_32);
    const float end = progressPoint * currentStageData->theme_order_idx;
    // Two stages' worth per second, so one stage takes about half a second; min lands the last
    // step exactly on the end.
    for (float value = progress->Value(); value < end;) {
      co_await NextFrame();
      value = std::min(end, value + kStagesPerSecond * progressPoint * Time::Delta());
      progress->SetValue(value);
    }
    if (isGroupClear) CompleteThemeGroup();
  }
  SetRewardButton();
  // The gift plays on its own animator layer, so the buttons come in without waiting for it.
  // Either clip ends by setting isAnimEnd, which AutoRun waits for.
  animator->Play(HasAdReward() ? AnimState(E_Anim::Gameresult_nextbtn_appear) : kButtonsWithoutPassState);
  SendGameEvent(GameEventType::OneTarget_ResolutionNow);
}

void QFGameResult::CompleteThemeGroup() {
  giftSkipBtn->SetEnabled(false);
  QuestManager::Instance().UpdateQuestData(E_QuestType::HadTheme, 1);
  // RecordNewClear has already moved LastStage, so this finds the theme of the stage just reached.
  // It is set before the gift clip starts, whose first event has ShowNewTheme read the theme's
  // name.
  if (const int theme = DT_KX_Themes::GetThemeIdxByStage(Player().LastStage()); theme >= 0) {
    Player().SetCurThemeIdx(theme);
    Logic().SetTheme();
  }
  AddRiseRwd();
  animator->Play(AnimState(E_Anim::Gameresult_reward));
  giftSkipBtn->SetEnabled(true);
}

// Gives the finished group's item. A group without a row gives nothing, and an item without a
// picture leaves the template's.
void QFGameResult::AddRiseRwd() {
  const GroupRow* group = DT_KX_StageList::GetStageTableGroupData(currentStageData->gidx);
  if (!group) return QFLogError("현재 완료한 그룹의 테이블 정보가 없습니다.");
  const auto type = static_cast<E_ItemType>(group->rwd_type);
  Player().AddItemType(type, group->rwd_value, false, true);
  if (const std::string picture = LogicManager::GetItemSpriteNameByType(type); !picture.empty())
    giftItemSprite->SetPicture(picture);
}

// Fades the new scenery in over the old one, which stays beneath. The gift clip calls it at its
// start.
void QFGameResult::ShowNewTheme() {
  backupBG->SetPicture(DT_KX_Themes::GetThemeName());
  FadeTo(*backupBG, 1, 1).With(Ease::Linear);
  Logic().SetUiColorByNewTheme(true);
  SendGameEvent(GameEventType::Set_CommonUIBG);
}

void QFGameResult::OnClickGiftPopupClose() {
  animator->Play(AnimState(E_Anim::Gameresult_reward_end));
  SendGameEvent(GameEventType::OneTarget_ResolutionNow);
}

void QFGameResult::HandleGameEvent(GameEvent& ge) {
  if (ge.eventType == GameEventType::ChangeTranslate) UpdateSubDescLabel(ge.ReadBool());
  if (ge.eventType == GameEventType::AutoRun && isAnimEnd) OnClickLevel();
}

void QFGameResult::OnClickLevel() {
  // DestroyUI gives up the instance, so a second call, say from the back key after the button,
  // stops here.
  if (!IsInstance()) return;
  QFPopupFreeCoin::SendFacebookStageLog(E_FBLogCustomEventName::c_scene_clear, true, "", "Next_Level");
  DestroyUI();
  // isPhotoGroupClear implies a next stage. A replay opens the chapter again just when
  // repeatChapter is set.
  if (isPhotoGroupClear && (isNewClear || Game().repeatChapter))
    return LoadScreen<KXChapterSlotPref>(E_ScenePrefab::QF_3001_5_Chater)->SetUp(nextStageData);

  const bool goesOn = nextStageData && Player().CurrentStage() == nextStageData->order_idx;
  ShowPlayScreen();
  SendGameEvent(GameEventType::MainGameEnterInit, goesOn ? Player().CurrentStage() : Player().LastStage(),
                true);
}

void QFGameResult::OnClick_ResultReward() {
  if (!HasAdReward()) return OnClickLevel();
  ADManager::Instance().StartCommonReward(ADType::ResultReward, currentStageData->ad_result_type,
                                          currentStageData->ad_result_value, ACTION(*this, OnClickLevel));
}

// Speaks the English text whatever language is on show. Odd stages pass true and even ones false:
// 7 gives true, 8 false.
void QFGameResult::OnClickPlayVoice() {
  KXTextToSpeech::Instance().SynthesizeSingleDialog(
      DT_KX_Caption::GetCaption(currentStageData->result_hint, E_Language::EN),
      currentStageData->idx % 2 != 0);
}

void QFGameResult::OnClickDict() {
  std::vector<DictionaryCall> words;
  for (const std::string& word : openedWordList) words.push_back({Logic().oldStage, word});
  OpenDictionary(words);
}

void QFGameResult::OnClickShop() { OpenShop(); }

void QFGameResult::DestroyUI() {
  if (KXTextToSpeech::Exists()) KXTextToSpeech::Instance().Stop();
  SendGameEvent(GameEventType::ShowTranslate, false);
  // Must name the same action as Init added, or the back key would keep calling a screen that is
  // gone.
  Game().RemoveBackButtonEvent(ACTION(*this, OnClickLevel));
  ResignInstance();
  Player().ClearCorrectAnswer();
  Player().ClearStageSavedBoardData();
  UnloadObject(*this);
}

}  // namespace palvoro
