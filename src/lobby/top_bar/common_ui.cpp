/*
 * Turns game events into the layout of the top bar. SetUI decides from the current screen which
 * buttons belong, sets the animator's bools, queues nodes to be switched on or off, and restarts
 * the relayout state, whose events come back to OnAppearStarted and OnDisappearEnded to work off
 * the two queues. Changes of gold take a path of their own, which can bring a hidden gold button
 * out for a moment; playingGoldAnim tells whether that button still has to be put away.
 */
#include "lobby/top_bar/common_ui.h"

#include "core/effects/animation_event.h"
#include "core/effects/particle.h"
#include "core/game/game_manager.h"
#include "core/tables/caption_table.h"
#include "core/tables/theme_table.h"
#include "core/tables/tuning_tables.h"
#include "engine/anim/animator.h"
#include "engine/base/strings.h"
#include "lobby/theme/change_obj_color.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "services/game_service_manager.h"

namespace palvoro {
namespace {

constexpr int kAbovePopups = 6000;
constexpr int kBelowPopups = 3500;
constexpr int kBelowScreens = 2000;
constexpr float kGoldGlimpseSeconds = 1.5f;

// The first stages are played without a shop.
bool PlayScreenHasShop() {
  // The daily puzzle has the shop at any stage. Otherwise the limit itself is still without one:
  // with a limit of 5, stage 6 is the first to have it.
  return Logic().DailyPuzzle() ||
         Player().LastStage() > DT_KX_Constraints::GetConstraints(Constraints::finger_drag_stage);
}

}  // namespace

using enum E_CommonUIAnim;

void KXCommonUI::OnCreate() {
  using enum GameEventType;
  BecomeInstance();
  Logic().GoldIconTransform = btnGold.goldIcon;
  setGoldTextLb();
  RegisterGameEvents({ProcessOneSecond, Set_CommonUI, GameEventType::UpdateGold, Set_CommonUIState,
                      Set_CommonUIOnlyState, QuestAlarm, Set_CommonUIBG, Set_CommonUIBG_Blur, BlockCommonBtns,
                      CommonUI_OnClickShop, CommonUI_ShowMsg, Set_CommonUIDepth, Set_CommonUIDirect,
                      GameEventType::UpdateAppUpgradeNotifi, GameEventType::ShowTranslate, ShowShop,
                      HideShop});
  // The numbers don't follow time: the relayout state raises the second callback at its start, and
  // the first and third at its end.
  animEvent->SetCallback(ACTION(*this, OnDisappearEnded));
  animEvent->SetCallbackTwo(ACTION(*this, OnAppearStarted));
  animEvent->SetCallbackThree(ACTION(*this, BlockObjActiveFalse));
  // The clip for a gain starts the burst by switching it on, so it has to be switched off once it
  // is over.
  goldParticle->SetParticleCallback(ACTION(*goldParticle, SetActive, false));
  ChangeBGTexture();
}

void KXCommonUI::HandleGameEvent(GameEvent& ge) {
  switch (ge.eventType) {
    case GameEventType::ProcessOneSecond: return UpdateShopIcon();
    case GameEventType::UpdateGold: return UpdateGold();
    case GameEventType::ShowTranslate: return ShowTranslate(ge.ReadBool());
    case GameEventType::UpdateAppUpgradeNotifi: return UpdateAppUpgradeNotifi();
    case GameEventType::QuestAlarm: return achievementsAlarm->SetActive(ge.ReadBool());
    case GameEventType::Set_CommonUI:
      // Keeps a glimpse of the gold button that is still running from hiding it in the new layout.
      playingGoldAnim = false;
      SetUI();
      // Presses are forwarded to this object, and no other event refreshes it.
      currentUIObj = Game().GetCurrentGameObject(Game().CurrentUI());
      return;
    case GameEventType::Set_CommonUIState:
      // The second bool is read only if the first is false, so a sender has to supply both in that
      // case. It chooses between the lobby's layout and hiding everything.
      if (ge.ReadBool()) return SetUI();
      return ge.ReadBool() ? SetStateOnlyLobby() : SetStateAllTopUIs(false);
    case GameEventType::Set_CommonUIBG: return ChangeBGTexture();
    case GameEventType::Set_CommonUIBG_Blur: return ChangeBGTextureOnBlur();
    case GameEventType::Set_CommonUIDepth: return SetMainPanelRenderQ(ge.ReadInt());
    case GameEventType::Set_CommonUIDirect: return DirectSetUI(ge.ReadEnum<E_CurrentUI>());
    case GameEventType::BlockCommonBtns: return BlockButtons(ge.ReadBool());
    case GameEventType::Set_CommonUIOnlyState: return SetStateAllTopUIs(ge.ReadBool());
    case GameEventType::CommonUI_OnClickShop: return OnClickShop();
    case GameEventType::CommonUI_ShowMsg: return ShowMsg(ge.ReadEnum<E_msgState>());
    case GameEventType::HideShop: return PlayAnimation(commonui_shop_disappear);
    case GameEventType::ShowShop: return PlayAnimation(commonui_shop_appear);
    default: return;
  }
}

void KXCommonUI::SetUI() {
  using enum E_CurrentUI;
  SendGameEvent(GameEventType::OneTarget_ResolutionNow);
  // Nodes left from a layout that has not finished must not be switched by the new one.
  disappearList.clear();
  appearList.clear();
  UpdateShopIcon();

  const E_CurrentUI ui = Game().CurrentUI();
  // No relayout is started here, so the buttons stay as they are and only the panel's depth
  // changes.
  if (ui == None) return SetMainPanelRenderQ(kBelowPopups);
  if (ui == Chapter) {
    SetMainPanelRenderQ(kBelowScreens);
    return PlayAnimation(commonui_shop_disappear);
  }
  if (ui == Lobby) UpdateAppUpgradeNotifi();

  // The journey is the normal run of stages, so the daily puzzle and story mode don't count as
  // part of it.
  const bool onJourney = ui == Lobby || (ui == MainGame && !Logic().DailyPuzzle() && !Logic().StoryMode);
  const bool hasShop =
      ui == Lobby || ui == Shop || ui == Calendar || ui == Skin || (ui == MainGame && PlayScreenHasShop());
  SetMainPanelRenderQ(kAbovePopups);
  // Settings and back share a place on the bar, and these conditions never hold together. A result
  // shows neither.
  ShowLeftButtons(ui == Lobby, ui != Lobby && ui != GameResult, onJourney);
  (hasShop ? appearList : disappearList).push_back(btnGold.node);
  PlayAnimation(hasShop ? commonui_shop_appear : commonui_shop_disappear);
  disappearList.push_back(btnDict);
  PlayAnimation(commonui_dic_disappear);
  // Comes last, because the state's event at time 0 already empties appearList.
  animator->Restart(kRelayoutState);
}

void KXCommonUI::ShowLeftButtons(bool setting, bool back, bool others) {
  animator->SetBool(showSetting, setting);
  animator->SetBool(showBack, back);
  animator->SetBool(showAchievement, others);
  animator->SetBool(showStageList, others);
}

// Adjusts the left buttons alone, and only for these two screens. The shop keeps the back button,
// a result keeps none.
void KXCommonUI::DirectSetUI(E_CurrentUI currentUI) {
  if (currentUI == E_CurrentUI::Shop || currentUI == E_CurrentUI::GameResult)
    ShowLeftButtons(false, currentUI == E_CurrentUI::Shop, false);
}

void KXCommonUI::SetStateOnlyLobby() {
  ShowLeftButtons(true, false, true);
  btnGold.node->SetActive(true);
  btnDict->SetActive(false);
  BlockObjActiveFalse();
}

// The back button goes away whichever state is asked for. The dictionary is left alone unless a
// result is among the earlier screens.
void KXCommonUI::SetStateAllTopUIs(bool state) {
  ShowLeftButtons(state, false, state);
  animator->SetBool(showShop, state);
  btnGold.node->SetActive(state);
  if (std::ranges::count(Game().BeforeUI(), E_CurrentUI::GameResult) > 0) btnDict->SetActive(state);
  BlockObjActiveFalse();
}

void KXCommonUI::PlayAnimation(E_CommonUIAnim state) {
  switch (state) {
    case commonui_setting_appear:
    case commonui_setting_swiching_back:
    case commonui_setting_swiching:
      // Both bools are set each time, so the two buttons swap and are never asked for together.
      animator->SetBool(showSetting, state != commonui_setting_swiching);
      return animator->SetBool(showBack, state == commonui_setting_swiching);
    case commonui_shop_appear: playingGoldAnim = false; return animator->SetBool(showShop, true);
    case commonui_shop_disappear: return animator->SetBool(showShop, false);
    case commonui_achievement_appear: return animator->SetBool(showAchievement, true);
    case commonui_achievement_disappear: return animator->SetBool(showAchievement, false);
    case commonui_stage_appear: return animator->SetBool(showStageList, true);
    case commonui_stage_disappear: return animator->SetBool(showStageList, false);
    case commonui_dic_appear:
    case commonui_dic_disappear:
      // Skips a clip that would change nothing: the dictionary disappears only if it is active,
      // and appears only if it is not.
      if (btnDict->ActiveSelf() == (state == commonui_dic_disappear)) animator->Replay(EnumName(state));
      return;
    default: return;
  }
}

void KXCommonUI::OnAppearStarted() {
  // The list is emptied before the loop, so a repeated callback finds nothing left to switch.
  for (Node* object : std::exchange(appearList, {})) object->SetActive(true);
}

void KXCommonUI::OnDisappearEnded() {
  for (Node* object : std::exchange(disappearList, {})) object->SetActive(false);
  // The new layout is in place, so presses are let through before the block's timer runs out.
  BlockObjActiveFalse();
}

void KXCommonUI::ShowMsg(E_msgState state) {
  if (state != E_msgState::Camera && state != E_msgState::CameraFail) return;
  msgLb->SetCaption(state == E_msgState::Camera ? "caption169" : "caption190");
  animator->Restart(EnumName(commonui_msglavel_appear));
}

void KXCommonUI::UpdateShopIcon() {
  const bool offerOpen = Player().IsOpenLimitedProduct();
  btnGold.cartIcon->SetActive(!offerOpen);
  btnGold.limitedIcon->SetActive(offerOpen);
}

void KXCommonUI::UpdateAppUpgradeNotifi() {
  NotifiCationUpgrde->SetActive(GameServiceManager::BuildVersionCheck());
}

void KXCommonUI::ChangeBGTexture() {
  backGround->SetPicture(DT_KX_Themes::GetThemeName());
  // The sharp picture is lifted so that its ground stays above the buttons on a low screen; the
  // blurred one is put back at 0.
  backGround->GetNode().position.y = SceneryLift();
}

void KXCommonUI::ChangeBGTextureOnBlur() {
  const PictureRef blurred = FindPicture(DT_KX_Themes::GetThemeName() + "_blur");
  // A theme without a blurred picture keeps the present one, along with its height.
  if (!blurred) return;
  backGround->SetPicture(blurred);
  backGround->GetNode().position.y = 0;
}

void KXCommonUI::setGoldTextLb() { btnGold.Show(Player().GetGold()); }

void KXCommonUI::UpdateGold() {
  // The label is the only record of the old amount, so it is read before it is overwritten. Going
  // from 100 to 150 plays the clip for a gain, while 150 to 100, or 0 to 50, changes just the
  // number.
  const int previous = ParseInt(btnGold.goldTextLb->Text()).value_or(0);
  setGoldTextLb();
  if (!btnGold.node->ActiveSelf()) StartRoutine(ShowGoldBriefly());
  if (previous != 0 && previous < Player().GetGold()) animator->Replay(EnumName(commonui_shop_gold));
}

// The button can't be pressed during the glimpse. A further change of gold finds it active, so it
// updates the number without starting a second routine.
Routine KXCommonUI::ShowGoldBriefly() {
  playingGoldAnim = true;
  btnGold.node->SetActive(true);
  btnGold.button->SetEnabled(false);
  // Clear of the dimming behind a result, where the coins that fly to it are.
  const Handle<Panel> lift = btnGold.node->Add<Panel>();
  lift->sortingLayer = SortingLayer::TopUI;
  co_await RealSeconds(kGoldGlimpseSeconds);
  lift->RemoveComponent();
  btnGold.button->SetEnabled(true);
  // If a layout has cleared the flag in the meantime, the button belongs to that layout and stays.
  if (std::exchange(playingGoldAnim, false)) btnGold.node->SetActive(false);
}

void KXCommonUI::ShowTranslate(bool show) {
  if (InterfaceLanguage() == E_Language::EN) return;
  const bool visible = show && PuzzleLanguage() != E_PuzzleLanguage::Korean;
  transObject->SetActive(visible);
  // Hiding the button also drops the choice of English, so it comes back untranslated. The label
  // names the language in use: with a French interface it is French until the switch, then
  // English.
  translateText &= visible;
  transLabel->SetText(LanguageCode(translateText ? E_Language::EN : InterfaceLanguage()));
}

Routine KXCommonUI::StartUIColorAnim(Handle<Sprite> curSprite) {
  // The colour is handed over as a function, so FadeColor can look it up when it needs it.
  return FadeColor(curSprite, [] { return Logic().GetUIColorByTheme(); });
}

}  // namespace palvoro
