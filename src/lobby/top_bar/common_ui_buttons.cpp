/*
 * Takes presses on the bar and hands them to the screen they are meant for. Except for the
 * translate button, a handler first asks BeginPress, which refuses the press or blocks the bar,
 * then chooses a method by the current screen and calls it through Forward on the component found
 * on currentUIObj. Where the screen has no use for the button the block is lifted at once;
 * otherwise it lasts until a layout change or the timer ends it.
 */
#include "core/game/game_manager.h"
#include "core/popup/popup_manager.h"
#include "core/sound/play_sound.h"
#include "lobby/lobby/lobby.h"
#include "lobby/stage_map/stage_list.h"
#include "lobby/stage_map/stage_numb.h"
#include "lobby/top_bar/common_ui.h"
#include "meta/daily/calender.h"
#include "meta/shop/popup_shop.h"
#include "meta/skins/skin.h"
#include "meta/themes/popup_theme.h"
#include "platform/log.h"
#include "play/result/game_result.h"
#include "play/screen/game_scene.h"
#include "play/story/popup_share.h"

namespace palvoro {
namespace {

// The longest that a press blocks the bar, for when the screen answers without a new layout.
constexpr float kBlockSeconds = 2;

// The bar stays above a dialog that the shop, the themes or the album have opened.
bool IsUnderPopup(const Node& screen) {
  const auto popups = PopupManager::Instance().OpenPopups();
  // A screen that is itself the last open popup is not under one, so its own back button still
  // works.
  return !popups.empty() && &popups.back().popup->GetNode() != &screen;
}

}  // namespace

using enum E_CurrentUI;

void KXCommonUI::BlockButtons(bool blocked) {
  blockObj->SetActive(blocked);
  if (blocked) Invoke(kBlockSeconds, ACTION(*this, BlockObjActiveFalse));
}

bool KXCommonUI::BeginPress() {
  // The object is tested first because IsUnderPopup needs it. A refused press makes no sound and
  // sets no block.
  if (!currentUIObj || Game().IsBetweenScreens() || IsUnderPopup(*currentUIObj)) return false;
  BlockButtons(true);
  PlayClick();
  return true;
}

template <class Screen, class Operation>
void KXCommonUI::Forward(Operation operation, const char* className) {
  // A missing component is logged only if a name was given. Either way the block stays until the
  // timer lifts it.
  if (auto* screen = currentUIObj->Get<Screen>())
    std::invoke(operation, *screen);
  else if (className)
    LogWarning(fmt::format("[KXCommonUI]{} is null", className));
}

void KXCommonUI::OnClickButtonOne() {
  if (!BeginPress()) return;
  switch (Game().CurrentUI()) {
    case Lobby: return Forward<QFLobby>(&QFLobby::OnClickOption, "QFLobby");
    case MainGame: return Forward<QFGameScene>(&QFGameScene::OnClickBack, "QFGameScene");
    case GameResult: return Forward<QFGameResult>(&QFGameResult::OnClickLevel, "QFGameResult");
    case Share: return Forward<KXPopupShare>(&KXPopupShare::OnClickClose, "KXPopupShare");
    case Theme: return Forward<KXPopupTheme>(&KXPopupTheme::OnClickClose, "KXPopupTheme");
    // The lambda supplies the argument, as Forward passes nothing but the screen.
    case Shop: return Forward<QFPopupShop>([](auto& shop) { shop.OnClickButton_Close(true); }, "QFPopupShop");
    case Calendar: return Forward<KXCalender>(&KXCalender::OnClickBack, "KXCalender");
    case StageList:
      // Two kinds of object can stand for this screen, so the group is looked for before the list.
      if (auto* group = currentUIObj->Get<QFStageNumb>()) return group->OnClickClose();
      return Forward<QFStageList>(&QFStageList::OnClickBack, "QFStageList");
    case Skin: return Forward<KXSkin>(&KXSkin::OnClickBack, "KXSkin");
    default: return BlockObjActiveFalse();
  }
}

void KXCommonUI::OnClickShop() {
  if (!BeginPress()) return;
  switch (Game().CurrentUI()) {
    case Lobby: return Forward<QFLobby>(&QFLobby::OnClickShopTabToShop);
    case MainGame: return Forward<QFGameScene>(&QFGameScene::OnClickShop);
    case Theme: return Forward<KXPopupTheme>(&KXPopupTheme::OnClickShop);
    case Calendar: return Forward<KXCalender>(&KXCalender::OnClickShop);
    case Skin: return Forward<KXSkin>(&KXSkin::OnClickShop);
    default: return BlockObjActiveFalse();
  }
}

void KXCommonUI::OnClickStageList() {
  if (!BeginPress()) return;
  switch (Game().CurrentUI()) {
    case Lobby: return Forward<QFLobby>(&QFLobby::OnClickStageList, "QFLobby");
    case MainGame: return Forward<QFGameScene>(&QFGameScene::OnClickStageList, "QFGameScene");
    default: return BlockObjActiveFalse();
  }
}

void KXCommonUI::OnClickArchieveMent() {
  if (!BeginPress()) return;
  switch (Game().CurrentUI()) {
    case Lobby: return Forward<QFLobby>(&QFLobby::OnClickQuest);
    case MainGame: return Forward<QFGameScene>(&QFGameScene::OnClickQuest);
    default: return BlockObjActiveFalse();
  }
}

void KXCommonUI::OnClickDict() {
  if (!BeginPress()) return;
  // The dictionary button shares its place with the map, but only a result answers it.
  if (Game().CurrentUI() != GameResult) return BlockObjActiveFalse();
  Forward<QFGameResult>(&QFGameResult::OnClickDict);
}

// Needs no screen and sets no block, so it bypasses BeginPress. The second event comes back to
// ShowTranslate, which renames the button by the new choice.
void KXCommonUI::OnClickTranslate() {
  PlayClick();
  translateText = !translateText;
  SendGameEvent(GameEventType::ChangeTranslate, translateText);
  SendGameEvent(GameEventType::ShowTranslate, true);
}

}  // namespace palvoro
