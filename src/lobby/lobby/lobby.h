// The lobby, which shows the player's progress and leads to everything else. Load it and send EnterInit.
//
// Every way out plays the same clip first. A screen that replaces the lobby then destroys it; under a popup
// it stays, bare, until LobbyUI_Open. Each section below has a file of its own.
#pragma once

#include "core/events/game_event_handler.h"
#include "player/player_enums.h"

namespace palvoro {

class Animator;
class BoxCollider;
class InputGate;
class Label;
class Layout;
class Picture;
class ProgressBar;
class QFAnimationEvent;
class Skeleton;
class Sprite;

class QFLobby : public GameEventHandler {
 public:
  // Where a button leads.
  enum class E_QuitState {
    None,
    ClickLevel,
    ClickDaily,
    ClickGallery,
    ClickStageList,
    ClickTheme,
    ClickPhotoStory,
    ClickShop,
    ClickStory,
  };

  static constexpr char kAppearState[] = "lobby_ui_appear";
  static constexpr char kDisappearState[] = "lobby_ui_disapear";
  static constexpr char kBoothOpensState[] = "lobby_posting_ui_disappear";
  static constexpr char kBoothClosesState[] = "lobby_posting_ui_appear";
  // The figures stand between the lobby's ground and its buttons.
  static constexpr int kFigureQueue = 3004;
  static constexpr int kControlsQueue = 3010;

  // ---- Entering, and what is shown: lobby.cpp

  struct DailyMark {
    Handle<Node> clear;
    Handle<Node> fail;
  };

  Handle<Animator> mainAnimator;
  Handle<QFAnimationEvent> animationEvent;
  Handle<Label> levelLb;
  Handle<Label> starLb;
  Handle<Node> bpTable;
  Handle<Label> tbpLable;
  Handle<Label> bpLvLable;
  Handle<ProgressBar> bpBar;
  Handle<BoxCollider> rankButton;
  Handle<Node> connectButton;
  Handle<Label> monthLb;
  Handle<Label> dayLb;
  std::array<DailyMark, 3> dailyMarks;  // by difficulty
  Handle<Label> storyBtnLb;
  std::array<Handle<Node>, 3> storyRemainCountObj;
  Handle<Node> shareAlarm;
  Handle<Node> skinAlarm;
  Handle<Node> themeAlarm;
  Handle<Node> SpineParent;
  Handle<Node> SpineParentZuzuvu;
  Handle<Node> SpinePetParent;
  Handle<Node> petIconBox;
  Handle<Node> petShadowObj;
  Handle<Node> giftBoxToolTip;
  Handle<Animator> giftBoxAnimation;
  Handle<Label> hadGiftLb;
  Handle<Node> clockIcon;
  Handle<Label> clockLb;

  void SetQuestAlarm(bool) { UpdateAlarms(); }
  void GoldAnimStop();
  static Routine StartLobbyLoading();

  void OnCreate() override;
  void HandleGameEvent(GameEvent& ge) override;

  // ---- The ways out: lobby_routes.cpp

  Handle<InputGate> buttonGate;

  void OnClickLevel();
  void OnClickStory();
  void OnClickDailyPuzzle();
  void OnClickGallery();
  void OnClickPetBox();
  void OnClickStageList();
  void OnClickTheme();
  void OnClickShare();
  void OnClickShop();
  void OnClickShopTabToShop();
  void OnClickQuest();
  void OnClickOption();
  void OnClickRanking();
  void OnClickFBConnect();
  void OnClickBoneReward();
  static void StartMainStage();
  static void StartStoryStage(int storyIdx);

  // ---- The photo booth: lobby_photo_booth.cpp

  // Where Zuzuvu stands from her anchor when the two pose together.
  static constexpr Vec2 kPartnerOffset{-178, 0};

  std::vector<Handle<Node>> uselessUIsForPhoto;
  Handle<Node> photoShootUIObj;
  Handle<InputGate> boothGate;
  Handle<Animator> photoUIAnimator;  // on what is kept out of the picture
  Handle<Node> cameraObj;            // the shutter's controls
  Handle<Node> devozBtnBg;
  Handle<Node> zuzuvuBtnBg;
  Handle<Node> bothBtnBg;
  Handle<Node> cameraLogo;  // holds the player's picture and name too
  Handle<Node> cameraLogoBtnOff;
  Handle<Sprite> profileTexture;
  Handle<Label> profileLb;
  Handle<Node> charSpineForPhotoObj;
  Handle<Node> charSpinePos2_Devoz;
  Handle<Node> charSpinePos2_Zuzuvu;
  Handle<Node> postingBtnsObj;
  Handle<Layout> photoShootTable;
  Handle<Sprite> screenShotTexture;  // keeps the picture until the booth is left

  void OnClickPhotoShotUIBtn();
  void OnClickExitPhotoShotUIBtn();
  void OnClickCameraDevoz();
  void OnClickCameraZuzuvu();
  void OnClickCameraToghter();
  void OnClickCameraLogo();
  void OnClickPhotoShoot();
  void OnClickSaveToLocal();
  void OnClickPostingToSNS();
  static void EndOfShard();

 private:
  void EnterInit();
  void LogEntry() const;
  void Greet();
  // Once the screen that the player left has gone: a card stops the game's clock, which would hold that
  // screen half gone behind it.
  Routine ShowInterstitialIfDue();
  void Appear();
  // In its selected skin.
  static Skeleton* CreateFigure(E_SkinState kind, Node& anchor, int renderQueue = kFigureQueue);
  // Replaces the traveller on show.
  void ShowCharacter(E_SkinState kind);
  void ShowPet();
  void UpdateUI();
  void UpdateAlarms();
  void UpdateProfileTexture();
  void UpdateOnlineButtons();
  void UpdateDailyButton();
  void UpdateStoryButton();
  void UpdateStoryRemainCount();
  void TickBoneReward();
  void UpdateBoneLabel();

  bool IsCameraUp() const { return cameraObj && cameraObj->ActiveInHierarchy(); }
  void Leave(E_QuitState destination);
  void StepAside(E_QuitState destination);
  void Disappear(E_QuitState destination, Callback then);
  void OnLeft();
  void OnSteppedAside();
  bool OpenNextStage();
  void OpenSkins();
  void OpenAlbum();
  void OpenShopTab();
  void ClearAlarm(E_Alarm alarm);

  void OnControlsHidden();
  void ShowPetLetter(bool shown);
  void Highlight(const Node& chosen);
  void ClearPose();
  void PoseAlone(E_SkinState kind);
  void ShowLogo(bool shown);
  Routine TakePicture();
  static Routine SharePicture(std::shared_ptr<Picture> picture);

  // ---- The offers: lobby_offers.cpp

  void SpotUpOffer();

  Handle<Skeleton> spineChar;
  Handle<Skeleton> spinePet;
  Handle<Skeleton> BothOne;
  Handle<Skeleton> BothTwo;
  E_QuitState currentQuitState = E_QuitState::None;
  bool shopOnCoinTab = true;    // only the first time, and not from the top bar
  bool openUIByQuest = false;   // the skin screen is to open on the pets
  bool isOpenBigPhoto = false;  // the album is to open on the current story's photo
};

// Creates the play screen, or shows the one there is. It is then to be told which stage to enter.
void ShowPlayScreen();

void BuildLobby(Node& root);
void BuildPhotoBooth(QFLobby& lobby, Node& booth);

}  // namespace palvoro
