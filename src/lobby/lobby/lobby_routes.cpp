/*
 * Takes the player from the lobby's buttons to where they lead. Ways out to another screen go
 * through Leave, and popups that need a bare lobby through StepAside. Both end in Disappear, which
 * notes the destination, shuts out input and plays the clip; the clip's end then calls OnLeft or
 * OnSteppedAside, which act on the noted destination. OnLeft destroys the lobby once the next
 * screen is up. The quest, settings, ranking and bone popups open at once, without the clip.
 */
#include "core/effects/animation_event.h"
#include "core/loading/load_manager.h"
#include "core/popup/popup_manager.h"
#include "core/sound/play_sound.h"
#include "core/tables/caption_table.h"
#include "core/tables/stage_tables.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "lobby/lobby/lobby.h"
#include "lobby/stage_map/stage_list.h"
#include "meta/shop/popup_shop.h"
#include "play/story/chapter_slot_pref.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "services/game_service_manager.h"
#include "services/social/facebook_manager.h"
#include "services/store/open_shop.h"

namespace palvoro {
namespace {

void SaveToCloud() {
  if (FacebookManager::IsFBLoggedin()) Player().SaveUserData();
}

// What keeps the story from going on, when every open chapter is finished.
void ExplainLockedStory() {
  // With 3 current story stages the next chapter is 4. If the table's last group is 3, the notice
  // names no stage; otherwise it carries the stage_idx of photo 4. Without a row for that photo
  // nothing is shown.
  const int next = static_cast<int>(Player().GetAllCurrentStoryStage().size()) + 1;
  if (DT_KX_Storymode::GetLastGroupIdx() < next)
    ShowNotice(Caption("caption323"));
  else if (const PhotoRow* photo = DT_KX_Photostory::GetPhoto(next))
    ShowNotice(Caption("caption324", photo->stage_idx));
}

}  // namespace

using enum QFLobby::E_QuitState;

void ShowPlayScreen() {
  Handle<Node>& screen = Logic().mainGameObj;
  // The handle may still be set when its screen has been destroyed, so both are tested before the
  // screen is used again.
  if (screen && !screen->IsDestroyed())
    screen->SetActive(true);
  else
    screen = LoadScreen(E_ScenePrefab::QF_3001_0_MainGame);
}

void QFLobby::OnClickLevel() {
  PlayClick();
  Logic().setDailyPuzzle(false);
  Leave(ClickLevel);
}

void QFLobby::OnClickStory() {
  PlayClick();
  // -1 stands for no story stage to enter, so there is nothing to leave the lobby for.
  if (Player().GetLastSettedStoryStage() == -1) return ExplainLockedStory();
  if (Player().GetRemainStoryCount() <= 0) {
    // Tells OpenAlbum, which runs after the clip, to go on to the current story's photo.
    isOpenBigPhoto = true;
    return OnClickShare();
  }
  Logic().setDailyPuzzle(false);
  Leave(ClickStory);
}

void QFLobby::OnClickDailyPuzzle() {
  PlayClick();
  Leave(ClickDaily);
}

void QFLobby::OnClickGallery() {
  if (IsCameraUp()) return;
  PlayClick();
  ClearAlarm(E_Alarm::Skin);
  Leave(ClickGallery);
}

void QFLobby::OnClickPetBox() {
  // Read and cleared by OpenSkins once the clip is over.
  openUIByQuest = true;
  OnClickGallery();
}

void QFLobby::OnClickStageList() { Leave(ClickStageList); }

void QFLobby::OnClickTheme() {
  // Ignored while the shutter's controls are up, as are the taps for the album and the skins.
  if (!IsCameraUp()) StepAside(ClickTheme);
}

void QFLobby::OnClickShare() {
  if (!IsCameraUp()) StepAside(ClickPhotoStory);
}

void QFLobby::OnClickShop() {
  // Asked before the clip, since a refusal after it would leave the lobby bare with no popup over
  // it.
  if (CheckShopReady()) StepAside(ClickShop);
}

void QFLobby::OnClickShopTabToShop() {
  shopOnCoinTab = false;
  OnClickShop();
}

void QFLobby::OnClickQuest() {
  LoadPopup(E_PopupPrefab::QF_4018_0_Popup_Quest);
  SendGameEvent(GameEventType::EnterInit);
}

void QFLobby::OnClickOption() { LoadPopup(E_PopupPrefab::QF_4009_0_Popup_Settings); }

void QFLobby::OnClickRanking() { LoadPopup(E_PopupPrefab::QF_4024_0_Popup_Ranking); }

void QFLobby::OnClickFBConnect() {
  PlayClick();
  FacebookManager::LogInOrOfferLink(false);
}

void QFLobby::OnClickBoneReward() {
  if (Player().HadBoneReward() > 0) LoadPopup(E_PopupPrefab::QF_4000_0_Popup_PetAd);
}

void QFLobby::StartMainStage() {
  Player().SetFirstMainGameTuto(true);
  // Before the event, because the play screen has to exist to be told its stage.
  ShowPlayScreen();
  SendGameEvent(GameEventType::MainGameEnterInit, Player().LastStage(), false);
}

void QFLobby::StartStoryStage(int storyIdx) {
  Player().SetFirstMainGameTuto(true);
  ShowPlayScreen();
  SendGameEvent(GameEventType::StoryGameEnterInit, storyIdx, false);
}

void QFLobby::Leave(E_QuitState destination) {
  Logic().InGameOpenType = LogicManager::MainGameOpenType::Lobby;
  GameServiceManager::Instance().ClearProfile();
  Disappear(destination, ACTION(*this, OnLeft));
}

void QFLobby::StepAside(E_QuitState destination) { Disappear(destination, ACTION(*this, OnSteppedAside)); }

// The destination and the callback must both be in place before the clip starts, as its end relies
// on them.
void QFLobby::Disappear(E_QuitState destination, Callback then) {
  currentQuitState = destination;
  // This gate is on the lobby's root, not the page's buttonGate. Without it a second tap during
  // the clip could change the destination.
  GetNode().GetOrAdd<InputGate>().closed = true;
  SendGameEvent(GameEventType::BlockCommonBtns, true);
  animationEvent->SetCallback(std::move(then));
  mainAnimator->Replay(kDisappearState);
  bpTable->SetActive(false);
}

void QFLobby::OnLeft() {
  switch (currentQuitState) {
    case ClickLevel:
      // No card came up, so the lobby returns and must not reach the unloading below.
      if (!OpenNextStage()) return Appear();
      break;
    case ClickDaily:
      LoadScreen(E_ScenePrefab::QF_3003_0_Calender);
      SendGameEvent(GameEventType::EnterInit, false);
      break;
    case ClickGallery: OpenSkins(); break;
    case ClickStageList:
      if (auto* map = LoadScreen<QFStageList>(E_ScenePrefab::QF_3001_3_StageList)) map->Init();
      break;
    case ClickStory:
      SaveToCloud();
      StartStoryStage(Player().GetLastSettedStoryStage());
      break;
    default: break;
  }
  // Comes last, when the next screen has been loaded, and nothing of the lobby may be used after
  // it.
  UnloadObject(*this);
}

// A stage that begins a chapter is announced by its card. False if that cannot be shown.
bool QFLobby::OpenNextStage() {
  if (!Logic().isReadyToChapter) {
    SaveToCloud();
    StartMainStage();
    return true;
  }
  auto* card = LoadScreen<KXChapterSlotPref>(E_ScenePrefab::QF_3001_5_Chater);
  // Describes the player's current stage, the one that begins the chapter.
  if (card) card->SetUp(DT_KX_StageList::GetStageTableStageInfoData(Player().CurrentStage()));
  return card != nullptr;
}

void QFLobby::OpenSkins() {
  const E_SkinState tab =
      std::exchange(openUIByQuest, false) ? E_SkinState::Pet : Player().CurrentSkinState();
  LoadScreen(E_ScenePrefab::QF_3004_0_Skin);
  // Sent after loading, so that the new screen is there to receive its tab.
  SendGameEvent(GameEventType::EnterInit, tab);
  SendGameEvent(GameEventType::StopPetAnimation);
}

void QFLobby::OnSteppedAside() {
  Logic().InLobbyOpenType = LogicManager::LobbyOpenType::Popup;
  PlayClick();
  switch (currentQuitState) {
    case ClickTheme:
      ClearAlarm(E_Alarm::Theme);
      LoadPopup(E_PopupPrefab::QF_4015_0_Popup_Theme);
      SendGameEvent(GameEventType::EnterInit);
      return;
    case ClickShop: return OpenShopTab();
    case ClickPhotoStory: return OpenAlbum();
    default: return;
  }
}

void QFLobby::OpenShopTab() {
  using enum QFPopupShop::E_TapGroup;
  // Raises the flag and looks at its old value in one step, so that a second shop is not loaded
  // while the flag is up.
  if (std::exchange(Logic().shopAlreadyLoaded, true)) return;
  if (auto* shop = LoadPopup<QFPopupShop>(E_PopupPrefab::QF_4012_0_Popup_Shop))
    shop->ChangeTabGroup(shopOnCoinTab ? Coin : Special);
  SendGameEvent(GameEventType::EnterInit);
  shopOnCoinTab = false;
}

void QFLobby::OpenAlbum() {
  ClearAlarm(E_Alarm::Share);
  LoadPopup(E_PopupPrefab::QF_4016_0_Popup_Share);
  SendGameEvent(GameEventType::EnterInit);
  // The request is used up here even if no photo is found for it below.
  if (!std::exchange(isOpenBigPhoto, false)) return;
  // The photo is found by the stage's group, not by the stage itself: the stage gives the row, and
  // the row's gidx gives the photo.
  const StageRow* row = DT_KX_Storymode::GetStageTableStageInfoData(Player().GetLastSettedStoryStage());
  if (const PhotoRow* photo = row ? DT_KX_Photostory::GetPhoto(row->gidx) : nullptr)
    SendGameEvent(GameEventType::OpenShareBigPhoto, photo->img_name, row->gidx);
}

// The stored alarm is changed first, and the dots are brought up to date after it.
void QFLobby::ClearAlarm(E_Alarm alarm) {
  Player().SetAlarmDataDict(alarm, false);
  UpdateAlarms();
}

}  // namespace palvoro
