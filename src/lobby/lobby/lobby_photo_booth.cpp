/*
 * Runs the photo booth that opens over the lobby: it poses the figures, takes the picture, and
 * saves or shares it. Opening slides the lobby's controls out, and the end of that clip hides
 * them; leaving brings back the controls and the player's own traveller. The shutter's routine
 * keeps its picture in screenShotTexture, where saving and sharing find it. buttonGate holds back
 * taps on the lobby's page and boothGate those on the booth, so both methods that open and close
 * the booth must set the two together.
 */
#include "core/effects/animation_event.h"
#include "core/effects/render_queue_control.h"
#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/popup/popup_manager.h"
#include "core/sound/play_sound.h"
#include "core/tables/caption_table.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/engine.h"
#include "engine/ui/layout.h"
#include "lobby/lobby/lobby.h"
#include "lobby/top_bar/common_ui.h"
#include "lobby/tutorial/content_lock.h"
#include "meta/characters/pet_spine_animator.h"
#include "meta/quests/quest_manager.h"
#include "platform/device.h"
#include "platform/gallery.h"
#include "player/user_data_manager.h"
#include "services/ads/ad_manager.h"
#include "services/ads/popup_free_coin.h"
#include "services/cloud/firebase_manager.h"
#include "services/game_service_manager.h"
#include "services/social/facebook_manager.h"

namespace palvoro {
namespace {

constexpr char kAlbum[] = "PalvoroScreenShot";
constexpr char kMotto[] = "Palvoro! Tessavo!!!";
constexpr char kCapture[] = "Capture";
// This and the next lie between kFigureQueue (3004) and kControlsQueue (3010): the partner is
// drawn over the first figure, the pet over both, and all of them under the controls.
constexpr int kPartnerQueue = 3006;
constexpr int kPosingPetQueue = 3008;

struct GalleryPermission {
  bool isPermissionPopupChecked = false;
};

}  // namespace

void QFLobby::OnClickPhotoShotUIBtn() {
  PlayClick();
  SendGameEvent(GameEventType::Set_CommonUIOnlyState, false);
  // The exit has to remove this same action, or the back button would go on closing a booth that
  // is no longer open.
  Game().AddBackButtonEvent(ACTION(*this, OnClickExitPhotoShotUIBtn));
  // Closed while the controls slide out, so that none of them can be tapped on its way;
  // OnControlsHidden opens it again.
  buttonGate->closed = true;
  // The clip's last event runs this callback, so it is set before the clip starts.
  animationEvent->SetCallback(ACTION(*this, OnControlsHidden));
  mainAnimator->Play(kBoothOpensState);
  ShowPetLetter(false);

  photoShootUIObj->SetActive(true);
  boothGate->closed = false;
  photoUIAnimator->Restart("lobby_photoshoot_appear");
  cameraObj->SetActive(true);
  postingBtnsObj->SetActive(false);
  ShowLogo(true);
  const bool signedIn = FacebookManager::IsFBLoggedin();
  if (signedIn) FirebaseManager::GetUserProvicerData();
  profileLb->SetText(signedIn ? FacebookManager::getDisplayname() : kMotto);
  Highlight(Player().CurrentSkinState() == E_SkinState::CharOne ? *devozBtnBg : *zuzuvuBtnBg);
}

void QFLobby::OnControlsHidden() {
  for (Node* control : uselessUIsForPhoto)
    if (control) control->SetActive(false);
  // A tap on a traveller brings another pose.
  buttonGate->closed = false;
}

void QFLobby::OnClickExitPhotoShotUIBtn() {
  PlayClick();
  // Ends a shot still waiting for its frame, which would otherwise bring the posting buttons up in
  // a booth that has been left.
  StopRoutine(kCapture);
  Game().RemoveBackButtonEvent(ACTION(*this, OnClickExitPhotoShotUIBtn));
  SendGameEvent(GameEventType::Set_CommonUIOnlyState, true);
  for (Node* control : uselessUIsForPhoto) {
    if (!control) continue;
    control->SetActive(true);
    if (auto* lock = control->Get<QFContentLock>()) lock->CheckContents();
  }
  // Whatever pose was tried, the lobby gets back the traveller of the selected skin.
  PoseAlone(Player().CurrentSkinState());
  ShowPetLetter(true);
  buttonGate->closed = false;
  mainAnimator->Play(kBoothClosesState);

  cameraLogo->SetActive(false);
  boothGate->closed = true;
  // The shutter hides this node until TakePicture shows it, and a shot stopped above never gets
  // that far.
  photoUIAnimator->SetActive(true);
  photoUIAnimator->Restart("lobby_photoshoot_disappear");
  // An empty reference lets go of the picture; OnClickSaveToLocal does nothing without one.
  screenShotTexture->SetPicture(PictureRef());
}

// The letter is a button too. It is only faded, since the pet decides whether there is one.
void QFLobby::ShowPetLetter(bool shown) {
  if (auto* pet = spinePet ? spinePet->GetNode().Get<KXPetSpineAnimator>() : nullptr)
    pet->petMsgObj->alpha = shown ? 1 : 0;
}

// Compares addresses, so the chosen node must be one of these three; with another, all of them
// would go dark.
void QFLobby::Highlight(const Node& chosen) {
  for (Node* highlight : {devozBtnBg, zuzuvuBtnBg, bothBtnBg}) highlight->SetActive(highlight == &chosen);
}

// Removes the travellers of either pose and hides their anchors, so each caller must show what it
// needs afterwards. The pet stays. Each handle is emptied before its figure is unloaded, which
// leaves no member pointing at a figure on its way out.
void QFLobby::ClearPose() {
  for (Handle<Skeleton>* figure : {&spineChar, &BothOne, &BothTwo})
    if (Skeleton* old = std::exchange(*figure, nullptr)) UnloadObject(*old);
  for (Node* anchor : {SpineParent, SpineParentZuzuvu, charSpineForPhotoObj}) anchor->SetActive(false);
}

void QFLobby::PoseAlone(E_SkinState kind) {
  ClearPose();
  ShowCharacter(kind);
  Highlight(kind == E_SkinState::CharOne ? *devozBtnBg : *zuzuvuBtnBg);
}

void QFLobby::OnClickCameraDevoz() {
  PlayClick();
  PoseAlone(E_SkinState::CharOne);
}

void QFLobby::OnClickCameraZuzuvu() {
  PlayClick();
  PoseAlone(E_SkinState::CharTwo);
}

void QFLobby::OnClickCameraToghter() {
  PlayClick();
  ClearPose();
  Highlight(*bothBtnBg);
  charSpineForPhotoObj->SetActive(true);
  BothOne = CreateFigure(E_SkinState::CharOne, *charSpinePos2_Devoz);
  BothTwo = CreateFigure(E_SkinState::CharTwo, *charSpinePos2_Zuzuvu, kPartnerQueue);
  if (BothTwo) {
    BothTwo->GetNode().position = kPartnerOffset;
    // Mirrors her, so that the two do not both face the same way.
    BothTwo->GetNode().scale.x = -1;
  }
  if (spinePet) spinePet->GetNode().GetOrAdd<QFRenderQueueControl>().SetRenderQueue(kPosingPetQueue);
}

void QFLobby::OnClickCameraLogo() {
  PlayClick();
  const bool hides = cameraLogo->ActiveSelf();
  // Only taking the logo off brings the interstitial; putting it back does not.
  if (hides) QFPopupFreeCoin::ShowInterstitial(E_InterstitialType::scene_name_lobby_Camera, "", true);
  ShowLogo(!hides);
}

void QFLobby::ShowLogo(bool shown) {
  cameraLogo->SetActive(shown);
  cameraLogoBtnOff->SetActive(!shown);
}

void QFLobby::OnClickPhotoShoot() {
  // The couple's anchor tells which pose is up, since ClearPose hides it for a single traveller.
  const bool together = charSpineForPhotoObj->ActiveSelf();
  QuestManager::Instance().UpdateQuestData(together ? E_QuestType::CameraCouple : E_QuestType::CameraSingle,
                                           1);
  PlaySound("camera_01");
  // Hidden before the routine's first wait, so that the frame it captures is drawn without the
  // booth's controls.
  photoUIAnimator->SetActive(false);
  StartRoutine(TakePicture(), kCapture);
}

Routine QFLobby::TakePicture() {
  co_await EndOfFrame();
  // There is no wait between hiding the banner and showing it again. StopRoutine can end the
  // routine only at a wait, so it cannot leave the banner hidden.
  ADManager::Instance().SetBannerVisible(false);
  screenShotTexture->SetPicture(Picture::FromImage(CaptureScreen()));
  ADManager::Instance().SetBannerVisible(true);

  co_await NextFrame();
  photoUIAnimator->SetActive(true);
  photoUIAnimator->Restart("lobby_photoshoot_flash");
  photoUIAnimator->Restart("lobby_photoshoot_appear_idle");
  cameraObj->SetActive(false);
  postingBtnsObj->SetActive(true);
  // The row of buttons has just become active, so it is laid out now.
  photoShootTable->Reposition();
}

void QFLobby::OnClickSaveToLocal() {
  const PictureRef picture = screenShotTexture->GetPicture();
  if (!picture) return;
  PlayClick();
  const auto album = Device().paths.pictures / kAlbum;
  const bool allowed = platform::MayWriteToAlbum(album);
  bool& explained = PerRun<GalleryPermission>().isPermissionPopupChecked;
  // With writing refused, the first try turns this true and shows the notice, which is given this
  // method as its action. The second turns it false and goes on to the failure message, and a
  // third would explain again. Once writing is allowed it is false.
  explained = !allowed && !explained;
  if (explained) return ShowNotice(Caption("caption277"), ACTION(*this, OnClickSaveToLocal));
  // A desktop has no page of permissions to send the player to.
  if (!allowed) {
    SendGameEvent(GameEventType::CommonUI_ShowMsg, E_msgState::CameraFail);
    return;
  }

  // A failed write ends here, before the quests are credited.
  if (!platform::AddToAlbum(album, Device().clock->UtcNow(), platform::EncodePng(picture->Pixels())))
    return ShowNotice(Caption("caption190"));
  SendGameEvent(GameEventType::CommonUI_ShowMsg, E_msgState::Camera);
  EndOfShard();
}

void QFLobby::OnClickPostingToSNS() {
  PlayClick();
  StartRoutine(SharePicture(screenShotTexture->GetPicture()));
}

// Holds its own reference to the picture, because leaving the booth during the waits empties the
// sprite.
Routine QFLobby::SharePicture(PictureRef picture) {
  co_await EndOfFrame();
  if (!GameServiceManager::Instance().SendScreenShot(picture->Pixels())) {
    ShowNotice(Caption("booth_share_failed"));
    co_return;
  }
  co_await NextFrame();
  EndOfShard();
}

// Reached only after a save or a share has succeeded; both count the same.
void QFLobby::EndOfShard() {
  QuestManager::Instance().UpdateQuestData(E_QuestType::Shared, 1);
  QuestManager::Instance().UpdateDailyQuestData(E_DailyQuestType::ShareCameraShoot, 1);
}

}  // namespace palvoro
