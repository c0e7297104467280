/*
 * Runs the photo album: a list of slots and, over it, one enlarged photo with the story told so
 * far. Game events drive it, and their order matters: loading registers EnterInit, which fills the
 * list and only then registers the events that open a photo or switch the language. The open
 * photo's index stays in curPhotoIdx for the translation and the voice. Closing goes back in
 * steps, first from the big photo to the list and then out of the popup.
 */
#include "play/story/popup_share.h"

#include "core/effects/animation_event.h"
#include "core/fitting/resolution.h"
#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/popup/popup_manager.h"
#include "core/sound/play_sound.h"
#include "core/sound/sound_manager.h"
#include "core/speech/text_to_speech.h"
#include "core/tables/caption_table.h"
#include "engine/anim/animator.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "meta/quests/quest_manager.h"
#include "platform/log.h"
#include "play/story/photo_slot_pref.h"
#include "play/story/story_controls.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "services/game_service_manager.h"

namespace palvoro {
namespace {

// As the current story stage, this value means that every row of the chapter is told.
constexpr int kFinishedChapter = -1;
constexpr float kStoryTopBelowButtons = -20;
constexpr float kStoryTopAlone = 150;
constexpr float kStoryPlateRim = 10;
constexpr int kOpaque = 256;
constexpr int kFadeStep = 4;

std::optional<float> ListTopOffset(E_QFResolution aspect) {
  using enum E_QFResolution;
  switch (aspect) {
    case AspectRatio_16vs9: return -80;
    case AspectRatio_4vs3: return -120;
    case AspectRatio_16vs10:
    case AspectRatio_18_5vs9:
    case AspectRatio_18vs9: return -100;
    case AspectRatio_19_5vs9: return -140;
    default: return std::nullopt;
  }
}

// Moves the window's top edge alone. `top` and the window that is returned are in the list's parent's space.
Rect SetWindowTop(ScrollView& view, float top) {
  Panel& panel = *view.panel;
  const Vec2 origin = view.GetNode().Parent()->position + view.GetNode().position;
  // Size grows by the whole difference and the centre moves by half, which keeps the bottom still.
  // With the origin at 0, a window from -300 to 300 and a top of 150, growth is -150: the size
  // becomes 450 and the centre -75, so it runs from -300 to 150.
  const float growth = top - origin.y - panel.ClipRect().max.y;
  panel.clipSize.y += growth;
  panel.clipOffset.y += growth / 2;
  const Rect window = Rect::Around(origin + panel.clipOffset, panel.clipSize);
  view.ResetPosition();
  return window;
}

// Tells whether anything was being said.
bool StopSpeaking() {
  auto& speech = KXTextToSpeech::Instance();
  if (!speech.isDialogPlaying()) return false;
  speech.Stop();
  SoundManager::Instance().PlaySound_BGM();
  return true;
}

}  // namespace

void OpenAlbumAt(int chapter) {
  LoadPopup(E_PopupPrefab::QF_4016_0_Popup_Share, false);
  SendGameEvent(GameEventType::EnterInit, false);
  // A chapter without a photo leaves just the list open.
  if (const PhotoRow* photo = DT_KX_Photostory::GetPhoto(chapter))
    SendGameEvent(GameEventType::OpenShareBigPhoto, photo->img_name, chapter);
}

void KXPopupShare::Load_Popup() {
  Game().SetCurrentUI(E_CurrentUI::Share, &GetNode(), false);
  Game().AddBackButtonEvent(ACTION(*this, OnClickClose));
  RegisterGameEvent(GameEventType::EnterInit);
}

void KXPopupShare::Destroy_Popup() {
  photoSlotPrefMap.clear();
  Game().RemoveBackButtonEvent(ACTION(*this, OnClickClose));
}

void KXPopupShare::HandleGameEvent(GameEvent& ge) {
  switch (ge.eventType) {
    case GameEventType::EnterInit: return EnterInit();
    case GameEventType::OpenShareBigPhoto: {
      // Read on its own line because C++ doesn't fix the order in which arguments are evaluated,
      // and the image must be read before the index.
      const std::string image = ge.ReadString();
      return OpenShareBigPhoto(image, ge.ReadInt());
    }
    case GameEventType::ChangeTranslate:
      return SetBigPhotoStoryText(curPhotoIdx, ge.ReadBool() ? E_Language::EN : InterfaceLanguage());
    default: return;
  }
}

void KXPopupShare::EnterInit() {
  // The list is filled once; a second EnterInit would add all the slots again.
  UnregisterGameEvent(GameEventType::EnterInit);
  RegisterGameEvents({GameEventType::OpenShareBigPhoto, GameEventType::ChangeTranslate});
  for (const auto& [idx, row] : DT_KX_Photostory::GetPhotoStoryTableDict()) {
    auto* slot = LoadItem<KXPhotoSlotPref>(E_PrefabName::PhotoSlotPref, *table);
    if (!slot) continue;
    // With a last stage of 12, the photo of stage 11 is open and that of stage 12 still locked.
    slot->Setup(row->stage_idx >= Player().LastStage(), *row);
    photoSlotPrefMap[idx] = slot;
    if (!tutorialFirstPref) tutorialFirstPref = slot;
  }
  voiceBtnObj->SetActive(PuzzleLanguage() != E_PuzzleLanguage::Korean);
  table->Reposition();
  scrollView->ResetPosition();
  SetScrollViewByResolution();
}

void KXPopupShare::SetScrollViewByResolution() {
  if (const auto offset = ListTopOffset(QFResolution::Resolution()))
    SetWindowTop(*scrollView, listAnchorY + *offset);
}

KXPhotoSlotPref* KXPopupShare::GetPhotoSlotPref(int idx) const {
  const auto found = photoSlotPrefMap.find(idx);
  return found == photoSlotPrefMap.end() ? nullptr : found->second.Get();
}

void KXPopupShare::OpenShareBigPhoto(const std::string& image, int idx) {
  // A request made while a photo is open is dropped, so picture, index and text stay together.
  if (ShowsBigPhoto()) return;
  // OnClick_Share ignores taps while this flag is set, so a new photo starts with it cleared.
  animator->SetBool(kShareParameter, false);
  curPhotoIdx = idx;
  bigPhotoPanel->SetActive(true);
  BigTexture->SetPicture(image);
  SetNextBtn(idx);
  SetBigPhotoStoryText(idx, InterfaceLanguage());
}

void KXPopupShare::SetNextBtn(int group) {
  const StageRow* next = DT_KX_Storymode::GetStageTableStageInfoData(group, Player().GetCurStoryStage(group));
  controls->SetActive(next != nullptr);
  controls->Offer(next);
  // With no stage to offer the controls are hidden, and the story's window reaches up into their
  // place.
  const Rect window =
      SetWindowTop(*storyScrollPanel, storyAnchorY + (next ? kStoryTopBelowButtons : kStoryTopAlone));
  storyPlate->GetNode().position = window.Centre();
  // The rim counts at top and bottom: a window 400 high gets a plate of 420.
  storyPlate->size.y = window.Size().y + 2 * kStoryPlateRim;
}

void KXPopupShare::SetBigPhotoStoryText(int group, E_Language language) {
  SendGameEvent(GameEventType::ShowTranslate, true);
  std::string known, fresh;
  const auto& rows = DT_KX_Storymode::GetStageTableStageInfoList(group);
  if (rows.empty() || group > DT_KX_Storymode::GetLastGroupIdx()) {
    known = Caption("caption323");
  } else {
    const int current = Player().GetCurStoryStage(group), seen = Player().GetLastStoryStage(group);
    const int all = static_cast<int>(rows.size());
    // The current stage itself is not told yet. With current 4 and seen 0, rows 0 to 2 are told:
    // row 0 is known, rows 1 and 2 are fresh, and 2 is saved as seen.
    const int told = current == kFinishedChapter ? all : std::min(current - 1, all);
    for (int i = 0; i < told; ++i)
      (i > seen ? fresh : known) += DT_KX_Caption::GetCaption(rows[i]->result_hint, language) + "\n\n";
    // Saved before the fade has run, so a switch of language during it shows the whole text at
    // once.
    if (!fresh.empty()) Player().SetLastStoryStage(group, told - 1);
  }

  untoldMark->SetActive(known.empty() && fresh.empty());
  // A fade still running would write its old text over the new one on the next frame.
  fade.Stop();
  storyLb->SetText(known);
  if (!fresh.empty()) fade = StartRoutine(FadeInStory(known, fresh));
  storyScrollPanel->ResetPosition();
  goldCoinObj->SetActive(false);
}

// The strings are taken by value because the routine lives on over many frames, after the caller's
// locals are gone.
Routine KXPopupShare::FadeInStory(std::string known, std::string fresh) {
  PlaySound("chapter_01");
  // Alpha runs from 0 to 252 in 64 frames and so fits the tag's two hex digits; the plain text set
  // at the end makes it fully opaque.
  for (int alpha = 0; alpha < kOpaque; alpha += kFadeStep) {
    storyLb->SetText(fmt::format("{}[ffffff{:02x}]{}[-]", known, alpha, fresh));
    co_await NextFrame();
  }
  storyLb->SetText(known + fresh);
}

void KXPopupShare::OnClickEnterStory() {
  PlayClick();
  OnClick_BigPanel();
  // Closing makes the lobby the current screen again, so the play screen must come second.
  OnClickButton_Close(true);
  controls->EnterOfferedStage();
}

void KXPopupShare::OnClickPlayVoice() {
  // A tap during speech only stops it and brings the music back.
  if (StopSpeaking()) return;
  std::vector<KXTextToSpeech::DialogText> lines;
  // Takes only stages before the last one reached that have a text, "0" being none. The flag is
  // true for an odd idx, so consecutive stages alternate.
  for (const StageRow* row : DT_KX_StageList::GetStageTableStageInfoListByPhotoIdx(curPhotoIdx))
    if (row->idx < Player().LastStage() && row->result_hint != "0")
      lines.push_back({DT_KX_Caption::GetCaption(row->result_hint, E_Language::EN), row->idx % 2 == 1});
  if (!lines.empty()) KXTextToSpeech::Instance().SynthesizeDialogs(std::move(lines));
}

void KXPopupShare::OnClick_Share() {
  if (animator->GetBool(kShareParameter)) return;
  // The callbacks are in place before the flag sets off the animation that they belong to.
  animationEvent->SetCallback(ACTION(*this, StartShare));
  animationEvent->SetCallbackTwo(ACTION(*this, PlayPhotoShootSound));
  animationEvent->SetCallbackThree(ACTION(*this, StartZoomingSound));
  animator->SetBool(kShareParameter, true);
  QuestManager::Instance().UpdateDailyQuestData(E_DailyQuestType::SharePhotoStory, 1);
}

void KXPopupShare::StartShare() {
  goldCoinObj->SetActive(false);
  LogDebug("startShare");
  animator->SetBool(kShareParameter, false);
  const PictureRef& photo = BigTexture->GetPicture();
  // A missing picture is caught before its pixels are asked for and ends in the same notice as a
  // failed send.
  if (!photo || !GameServiceManager::Instance().SendScreenShot(photo->Pixels()))
    ShowNotice(Caption("booth_share_failed"));
}

void KXPopupShare::PlayPhotoShootSound() { PlaySound("camera_01"); }

void KXPopupShare::StartZoomingSound() { PlaySound("camera_02"); }

void KXPopupShare::StartCoinParticle() { PlayPhotoShootSound(); }

void KXPopupShare::OnClick_BigPanel() {
  if (!ShowsBigPhoto()) return;
  StopSpeaking();
  SendGameEvent(GameEventType::ShowTranslate, false);
  SendGameEvent(GameEventType::BlockCommonBtns, false);
  bigPhotoPanel->SetActive(false);
}

void KXPopupShare::OnClickClose() {
  if (ShowsBigPhoto()) return OnClick_BigPanel();
  // Input is shut off while the closing clip plays; the popup itself is closed in CloseCallback.
  GetNode().GetOrAdd<InputGate>().closed = true;
  mainAnimator->Play(kDisappearState);
}

void KXPopupShare::CloseCallback() {
  OnClickButton_Close(true);
  if (Logic().InLobbyOpenType == LogicManager::LobbyOpenType::Popup)
    SendGameEvent(GameEventType::LobbyUI_Open);
}

void KXPopupShare::OnClickTutoPanel() { TutorialManager::Instance().FinishTutorial(); }

void KXPopupShare::OnClickTutoBigPanel() {
  if (!tutorialFirstPref) return;
  tutorialFirstPref->OnClickSlot();
  OnClickTutoPanel();
}

}  // namespace palvoro
