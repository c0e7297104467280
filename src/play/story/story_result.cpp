/*
 * Runs the screen after a story stage. EnterInit takes over the current UI, starts the one-second
 * tick and fills the screen from the tables; later events only move the countdown on. Both ways
 * out go through Leave.
 */
#include "play/story/story_result.h"

#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/sound/play_sound.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_utils.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "kit/text.h"
#include "play/screen/game_scene.h"
#include "play/story/popup_share.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {

void QFStoryResult::HandleGameEvent(GameEvent& ge) {
  if (ge.eventType == GameEventType::EnterInit)
    EnterInit(ge.ReadInt());
  else
    UpdateRemainTime();
}

void QFStoryResult::EnterInit(int storyIdx) {
  SoundManager::Instance().StopSound_BGM(true);
  if (QFGameScene::Exists()) QFGameScene::Instance().DestroyUI();
  // Other screens are started with EnterInit too, as OnClickExit shows, and this one must not
  // start again with them.
  UnregisterGameEvent(GameEventType::EnterInit);
  Game().AddBackButtonEvent(ACTION(*this, OnClickExit));
  SendGameEvent(GameEventType::GameResultOpened);
  PlaySound(E_SESound::SE_gameplay_30);
  Game().SetCurrentUI(E_CurrentUI::GameResult, &GetNode(), false);
  RegisterGameEvent(GameEventType::ProcessOneSecond);
  UpdateRemainTime();
  if (const StageRow* row = DT_KX_Storymode::GetStageTableStageInfoData(storyIdx)) SetUI(*row);
}

void QFStoryResult::SetUI(const StageRow& row) {
  photo = DT_KX_Photostory::GetPhoto(row.gidx);
  // Without a photo the title and picture stay as built, and OnClickExit stops at the lobby.
  if (photo) {
    titleLabel->SetCaption(photo->caption_idx);
    photoTexture->SetPicture(photo->img_name);
  }
  descLabel->SetCaption(row.result_hint);
  const StageRow* next = DT_KX_Storymode::GetStageTableStageInfoData(row.next_idx);
  // A next stage of another chapter is not offered, so the last stage of a chapter shows no button
  // onwards.
  controls->Offer(next && next->gidx == row.gidx ? next : nullptr);
}

void QFStoryResult::UpdateRemainTime() {
  const DateTime now = TimeUtils::NOW();
  // Seconds to the coming midnight: 30 at 23:59:30, and 86400 at midnight itself.
  const int left = static_cast<int>(now.Date().AddDays(1).SecondsSince(now));
  remainTimeToRefresh->SetText(kit::ClockText(left));
  // By the date, so that a midnight that passed while the game was paused counts too.
  if (!std::exchange(today, now).IsSameDay(now)) Player().TryRefreshStoryRemainTime();
}

void QFStoryResult::OnClickNextStory() {
  Leave();
  controls->EnterOfferedStage();
}

void QFStoryResult::OnClickExit() {
  Leave();
  Logic().InLobbyOpenType = LogicManager::LobbyOpenType::GameResult;
  LoadScreen(E_ScenePrefab::QF_3000_0_Lobby);
  SendGameEvent(GameEventType::EnterInit);
  if (photo) OpenAlbumAt(photo->idx);
}

void QFStoryResult::Leave() {
  PlayClick();
  // This has to name the same action that EnterInit added, or the back button would keep leading
  // here.
  Game().RemoveBackButtonEvent(ACTION(*this, OnClickExit));
  UnloadObject(*this);
}

}  // namespace palvoro
