/*
 * Runs the lobby screen, driven by game events. At first it listens for EnterInit alone; handling
 * that registers the other events, fills the whole screen from the player's data and then greets
 * the player. From then on each event refreshes only the parts it concerns, and a tick every
 * second keeps the pet's bone reward current. The Update methods read the data afresh and can be
 * called repeatedly.
 */
#include "lobby/lobby/lobby.h"

#include "core/effects/render_queue_control.h"
#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/popup/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/tables/caption_table.h"
#include "core/tables/stage_tables.h"
#include "core/tables/table_manager.h"
#include "core/time/time_utils.h"
#include "core/util/util.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "kit/buttons.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "meta/characters/spine_state_controller.h"
#include "meta/daily/date_names.h"
#include "meta/quests/quest_manager.h"
#include "play/screen/game_scene.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "services/ads/popup_free_coin.h"
#include "services/game_service_manager.h"
#include "services/social/facebook_manager.h"

namespace palvoro {
namespace {

constexpr float kLoadingSeconds = 3;
constexpr Vec2 kTravellerSize{170, 360};

bool OwnsPet() { return Player().GetSkinData().Find(E_SkinState::Pet) != nullptr; }

// Tells whether a tutorial is running afterwards.
bool StartTutorial() {
  // The second tutorial is tried only if the first check returns false. If neither starts, one
  // that is already running still counts.
  auto& tutorials = TutorialManager::Instance();
  if (tutorials.TutorialOn() && Player().FirstMainGameTuto() &&
      (tutorials.CheckTutorial("camera_lobby") || tutorials.CheckTutorial("ranking_lobby")))
    return true;
  return tutorials.TutorialProcessing();
}

}  // namespace

void QFLobby::OnCreate() {
  Game().SetCurrentUI(E_CurrentUI::Lobby, &GetNode(), false);
  RegisterGameEvent(GameEventType::EnterInit);
}

void QFLobby::HandleGameEvent(GameEvent& ge) {
  switch (ge.eventType) {
    // Unregistering must come first: Greet sends EnterInit again after loading the daily reward
    // popup, and a lobby still listening would go through its whole set-up a second time.
    case GameEventType::EnterInit: UnregisterGameEvent(GameEventType::EnterInit); return EnterInit();
    case GameEventType::ProcessOneSecond: return TickBoneReward();
    // The short month name is written only by UpdateDailyButton, so UpdateUI alone would leave it
    // in the old language.
    case GameEventType::ChangeLanguage: UpdateDailyButton(); return UpdateUI();
    case GameEventType::UpdateLobbyUI: return UpdateUI();
    case GameEventType::UpdateBackGround:
      Logic().SetUiColorByNewTheme(true);
      SendGameEvent(GameEventType::Set_CommonUIBG);
      return;
    case GameEventType::UpdateFBStateUI:
    case GameEventType::UpdateAppUpgradeNotifi: return UpdateOnlineButtons();
    case GameEventType::BoneAnim: return UpdateBoneLabel();
    case GameEventType::OpenUI_Skin: openUIByQuest = ge.ReadBool(); return OnClickGallery();
    case GameEventType::LobbyUI_Open: return Appear();
    case GameEventType::UpdateProfileTexture: return UpdateProfileTexture();
    case GameEventType::StoryGameEnterInit: return UnloadObject(*this);
    case GameEventType::UpdateStoryRemainCount: return UpdateStoryRemainCount();
    default: return;
  }
}

void QFLobby::EnterInit() {
  using Event = GameEventType;
  // The old profile is cleared before a new picture is requested. Registration stands between the
  // two because the answer comes as UpdateProfileTexture, and a prompt one would otherwise be
  // missed.
  GameServiceManager::Instance().ClearProfile();
  RegisterGameEvents({Event::UpdateStoryRemainCount, Event::ProcessOneSecond, Event::ChangeLanguage,
                      Event::UpdateLobbyUI, Event::UpdateFBStateUI, Event::UpdateBackGround, Event::BoneAnim,
                      Event::OpenUI_Skin, Event::LobbyUI_Open, Event::UpdateProfileTexture,
                      Event::UpdateAppUpgradeNotifi, Event::StoryGameEnterInit});
  GameServiceManager::Instance().UpdateTextureProfile(
      Event::UpdateProfileTexture, FacebookManager::GetDisplayPic(), FacebookManager::getFBId());
  UpdateOnlineButtons();
  // Comes before UpdateStoryButton, which shows the remaining count.
  Player().TryRefreshStoryRemainTime();
  UpdateStoryButton();
  LogEntry();
  SendGameEvent(Event::OneTarget_ResolutionNow);
  Appear();
  ShowCharacter(Player().CurrentSkinState());
  ShowPet();
  SoundManager::Instance().PlaySound_ForLobby();
  Logic().shopAlreadyLoaded = false;
  Logic().SetTheme();
  ++Game().LobbyEnterCount;
  UpdateUI();
  UpdateDailyButton();
  TickBoneReward();

  // A player who comes from the story is left in peace. The flag is also up before any stage has been played.
  const bool fromStory = std::exchange(Logic().StoryMode, false) && Logic().CurrentStageInfoData;
  // The exchange above lowers StoryMode whether or not a stage is set, so one return from the
  // story holds back the greeting once only.
  if (!fromStory) Greet();
}

void QFLobby::LogEntry() const {
  using enum E_FBLogCustomEventName;
  // With an empty tutoType only the last entry is sent; otherwise all three are.
  if (const std::string& prologue = Player().tutoType; !prologue.empty()) {
    FacebookManager::SendFaceBookLog(user, "lobby_enter", "", "", "30");
    FacebookManager::SendFaceBookLog(first_play, prologue, "lobby_enter", "", "30");
  }
  FacebookManager::SendFaceBookLog(c_play_stage, "lobby_enter");
}

// One thing at most meets the player: a tutorial, else the daily reward, else an offer.
void QFLobby::Greet() {
  const bool tutorial = StartTutorial();
  // Called on its own line so that it runs during a tutorial too. Inside the condition below, a
  // running tutorial would skip it.
  const bool rewardWaits = Player().DailyDataReset();
  const bool reward = !tutorial && rewardWaits && !Game().UpdateDailyCheat &&
                      SharedDataManager::Instance().CanReceiveDailyReward();
  if (reward) {
    LoadPopup(E_PopupPrefab::QF_4001_0_Popup_DayReward);
    SendGameEvent(GameEventType::EnterInit);
  }
  QuestManager::Instance().CheckCanReceiveQuestReward();
  SendGameEvent(GameEventType::StartPetAnimation);
  if (!tutorial && !reward) SpotUpOffer();
  // The advertisement stands outside the choice above: its routine starts in every case and makes
  // its own checks.
  StartRoutine(ShowInterstitialIfDue());
}

Routine QFLobby::ShowInterstitialIfDue() {
  // The launch count and the remove-ad state are read after this wait, so they are current when
  // the game scene has gone.
  co_await Until([] { return !QFGameScene::Exists(); });
  const int due = TableManager::GetAdsTableData(E_AdsType::applaunch), launches = Player().AdLaunchRate();
  // With due at 3, a count of 2 ends the routine and a count of 3 goes on.
  if (Player().GetRemoveAdState() || launches < due) co_return;
  const std::string reason = fmt::format("applaunch:{},AdLaunchRate:{}", due, launches);
  // The count returns to 0 only when the call reports success. After a failure it stays, so the
  // next greeting can try again.
  if (QFPopupFreeCoin::ShowInterstitial(E_InterstitialType::scene_name_lobby, reason, false))
    Player().SetAdLaunchRate(0);
}

// Serves both the first entry and a later LobbyUI_Open, so it reopens the input gate and refreshes
// the alarms each time.
void QFLobby::Appear() {
  GetNode().GetOrAdd<InputGate>().closed = false;
  mainAnimator->Play(kAppearState);
  bpTable->SetActive(true);
  UpdateAlarms();
}

Skeleton* QFLobby::CreateFigure(E_SkinState kind, Node& anchor, int renderQueue) {
  Skeleton* figure = LoadManager::Instance().Load_GameObject_DirectSet(kind, &anchor);
  // A figure that fails to load is passed on as null, and the caller must check before using it.
  if (!figure) return nullptr;
  figure->SetSkin(Player().GetSelectedSpineSkinName(kind));
  figure->GetNode().GetOrAdd<QFRenderQueueControl>().SetRenderQueue(renderQueue);
  return figure;
}

void QFLobby::ShowCharacter(E_SkinState kind) {
  const bool isDevoz = kind == E_SkinState::CharOne;
  SpineParent->SetActive(isDevoz);
  SpineParentZuzuvu->SetActive(!isDevoz);
  // The old figure goes before the new one is made, so a repeated call swaps characters instead of
  // stacking them. CharOne stands under SpineParent, any other kind under SpineParentZuzuvu.
  if (spineChar) UnloadObject(*spineChar);
  spineChar = CreateFigure(kind, isDevoz ? *SpineParent : *SpineParentZuzuvu);
  // A figure without this controller takes no taps. The tap area is centred 180 above the figure's
  // origin and 360 high, so it reaches from the origin upwards.
  if (auto* emotions = spineChar ? spineChar->GetNode().Get<KXSpineStateController>() : nullptr)
    kit::TapArea(*spineChar, {0, kTravellerSize.y / 2}, kTravellerSize, ACTION(*emotions, OnClickChar));
}

void QFLobby::ShowPet() {
  // This goes by the selected pet's name, while the tooltip, the shadow and the bone count go by
  // OwnsPet, which asks whether the skin data has a pet entry.
  const bool hasPet = !Player().GetSelectedSpineName(E_SkinState::Pet).empty();
  petIconBox->SetActive(!hasPet);
  if (!hasPet) return;
  spinePet = CreateFigure(E_SkinState::Pet, *SpinePetParent);
  SendGameEvent(GameEventType::PetAlarm);
}

void QFLobby::UpdateUI() {
  const StageRow* stage = DT_KX_StageList::GetStageTableStageInfoData(Player().LastStage());
  // A stage that is not in the table shows as level 0.
  levelLb->SetText(Caption("caption026", stage ? stage->order_idx : 0));
  starLb->SetText(std::to_string(Player().GetDailyStar()));
  tbpLable->SetText(std::to_string(Player().TotalBrilliancePoint()));
  bpLvLable->SetText(std::to_string(Player().BPLevel()));
  bpBar->SetValue(Player().BPLvProgressivePercent());
  UpdateAlarms();
  giftBoxToolTip->SetActive(OwnsPet());
  petShadowObj->SetActive(OwnsPet());
}

void QFLobby::UpdateAlarms() {
  const auto& alarms = Player().GetAlarmDataDict();
  shareAlarm->SetActive(alarms.ValueOr(E_Alarm::Share));
  skinAlarm->SetActive(alarms.ValueOr(E_Alarm::Skin));
  themeAlarm->SetActive(alarms.ValueOr(E_Alarm::Theme));
}

void QFLobby::UpdateProfileTexture() {
  const PictureRef picture = GameServiceManager::Instance().GetProfileTexture(FacebookManager::getFBId());
  // Without a fetched picture the one on show stays.
  if (picture && profileTexture) profileTexture->SetPicture(picture);
}

void QFLobby::UpdateOnlineButtons() {
  const auto& remote = GameServiceManager::version();
  // Ranking counts as off while version() gives nothing. It is disabled in place, whereas the
  // connect button is hidden after login.
  rankButton->SetEnabled(remote && remote->rankTabView);
  connectButton->SetActive(!FacebookManager::IsFBLoggedin());
}

void QFLobby::UpdateDailyButton() {
  // Taken once, so that all the checks below use the same date even across midnight.
  const DateTime now = TimeUtils::NOW();
  monthLb->SetText(ShortMonthName(now.Month()));
  dayLb->SetText(std::to_string(Player().CurDailyPuzzlePlayingDay()));
  Player().GetDailyStage(now.Year(), now.Month(), now.Day(), true);
  for (E_DailyPuzzleDifficulty difficulty : EnumValues<E_DailyPuzzleDifficulty>()) {
    const bool cleared = Player().IsClearDailyStage(now.Year(), now.Month(), now.Day(), difficulty);
    // The marks are indexed by the difficulty's value, so their order must follow the enum.
    const DailyMark& mark = dailyMarks.at(static_cast<size_t>(difficulty));
    mark.clear->SetActive(cleared);
    mark.fail->SetActive(!cleared);
  }
}

void QFLobby::UpdateStoryButton() {
  auto& player = Player();
  // The loop below acts only while the last set stage is -1, and passes over chapters whose own
  // stage is -1. Given chapter 1 at -1 and chapter 2 at 7, it sets chapter 2, stage 7.
  player.CheckSetStoryStage();
  // After a finished chapter the story goes on with the first that is still open.
  for (const auto& [chapter, stage] : OrderedMap<int, int>(player.GetAllCurrentStoryStage()))
    if (player.GetLastSettedStoryStage() == -1 && stage != -1) player.SetCurStoryStage(chapter, stage, true);

  if (const StageRow* row = DT_KX_Storymode::GetStageTableStageInfoData(player.GetLastSettedStoryStage())) {
    storyBtnLb->SetText(fmt::format("{}-{}", row->gidx, row->sub_order_idx));
    UpdateStoryRemainCount();
  } else {
    // No row means no stage to go on with, so the label names the first stage of the next chapter:
    // with three chapters known it reads "4-1".
    storyBtnLb->SetText(fmt::format("{}-1", player.GetAllCurrentStoryStage().size() + 1));
  }
}

void QFLobby::UpdateStoryRemainCount() {
  // With a count of 2 the first two marks are lit and the rest are dark.
  for (int i = 0; Node * mark : storyRemainCountObj) mark->SetActive(i++ < Player().GetRemainStoryCount());
}

void QFLobby::TickBoneReward() {
  if (!OwnsPet()) return;
  // The reset check comes before the label is written, so that a reward falling due shows in the
  // same tick.
  Player().CheckPetBoneRewardResetTime();
  UpdateBoneLabel();
}

void QFLobby::UpdateBoneLabel() {
  const int bones = Player().HadBoneReward();
  // The 3 is fixed text here; a different limit in the player's data would not change it.
  hadGiftLb->SetText(fmt::format("{}/3", bones));
  giftBoxAnimation->SetBool("HasBones", bones > 0);
  clockIcon->SetActive(bones <= 0);
  // The clock runs only while there are no bones. The clamp makes a time already past read as zero
  // until the next reset check.
  if (bones <= 0) clockLb->SetText(QFUtil::ToString_HMS(std::max(0, Player().RemainBoneTime()), true));
}

void QFLobby::GoldAnimStop() { mainAnimator->SetBool("GoldCoin", false); }

Routine QFLobby::StartLobbyLoading() {
  Game().ShowLoading();
  // The wait is a fixed three seconds and does not depend on any loading being finished.
  co_await Seconds(kLoadingSeconds);
  Game().HideLoading();
}

}  // namespace palvoro
