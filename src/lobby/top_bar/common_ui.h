// The top bar, and the theme's scenery behind every screen. It lasts as long as the main scene, shows the
// buttons that suit the current screen and hands each press on to that screen. Screens steer it over the
// event bus.
#pragma once

#include "core/events/game_event_handler.h"
#include "core/game/game_state.h"
#include "engine/scene/singleton.h"
#include "lobby/top_bar/bar_pieces.h"

namespace palvoro {

class Animator;
class ParticleSysCallback;
class QFAnimationEvent;

NAMED_ENUM(E_CommonUIAnim, commonui_setting_idle, commonui_setting_appear, commonui_setting_swiching,
           commonui_shop_appear, commonui_shop_disappear, commonui_shop_idle, commonui_shop_gold,
           commonui_achievement_appear, commonui_achievement_disappear, commonui_achievement_idle,
           commonui_stage_appear, commonui_stage_disappear, commonui_stage_idle, commonui_dic_appear,
           commonui_dic_disappear, commonui_dic_idle, commonui_setting_swiching_back,
           commonui_msglavel_appear);

// The payload of CommonUI_ShowMsg.
enum class E_msgState { Camera, CameraFail };

class KXCommonUI : public GameEventHandler, public Singleton<KXCommonUI> {
 public:
  // The animator's bools, each of which brings a button in or takes it away.
  static constexpr char showSetting[] = "ShowSetting";
  static constexpr char showBack[] = "ShowBack";
  static constexpr char showShop[] = "ShowShop";
  static constexpr char showAchievement[] = "ShowAchievement";
  static constexpr char showStageList[] = "ShowStageList";
  // The state that times a change of layout and raises the relay's callbacks.
  static constexpr char kRelayoutState[] = "commonui_relayout";

  Handle<Sprite> backGround;
  Handle<Panel> mainPanel;
  Handle<Animator> animator;
  Handle<QFAnimationEvent> animEvent;
  Handle<Node> blockObj;
  GoldButton btnGold;
  Handle<ParticleSysCallback> goldParticle;
  Handle<Node> backSprite;
  Handle<Node> NotifiCationUpgrde;
  Handle<Node> achievementsAlarm;
  Handle<Node> btnDict;
  Handle<Node> transObject;
  Handle<Label> transLabel;
  Handle<Label> msgLb;

  // ---- The buttons: common_ui_buttons.cpp

  void OnClickButtonOne();
  void OnClickShop();
  void OnClickStageList();
  void OnClickArchieveMent();
  void OnClickDict();
  void OnClickTranslate();
  void BlockObjActiveFalse() { blockObj->SetActive(false); }

  // ---- What is shown: common_ui.cpp

  void SetUI();
  void DirectSetUI(E_CurrentUI currentUI);
  void SetStateOnlyLobby();
  void SetStateAllTopUIs(bool state);
  void PlayAnimation(E_CommonUIAnim state);
  void ShowMsg(E_msgState state);
  void UpdateShopIcon();
  void UpdateAppUpgradeNotifi();
  void ChangeBGTexture();
  void ChangeBGTextureOnBlur();
  void setGoldTextLb();
  void SetMainPanelRenderQ(int renderQ) { SetPanel(renderQ, *mainPanel); }
  bool BackEnable() const { return backSprite->ActiveInHierarchy(); }
  // Fades a sprite into the theme's icon colour.
  static Routine StartUIColorAnim(Handle<Sprite> curSprite);

  void OnCreate() override;
  void HandleGameEvent(GameEvent& ge) override;

 private:
  // False when there is no screen to take the press. Blocks further ones for a while.
  bool BeginPress();
  template <class Screen, class Operation>
  void Forward(Operation operation, const char* className = nullptr);
  void BlockButtons(bool blocked);

  void ShowLeftButtons(bool setting, bool back, bool others);
  void OnAppearStarted();
  void OnDisappearEnded();
  void UpdateGold();
  Routine ShowGoldBriefly();
  void ShowTranslate(bool show);

  Handle<Node> currentUIObj;
  std::vector<Handle<Node>> appearList;
  std::vector<Handle<Node>> disappearList;
  bool playingGoldAnim = false;  // the gold button is out only to show a change
  bool translateText = false;
};

void BuildTopBar(Node& root);

}  // namespace palvoro
