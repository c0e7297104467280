/*
 * Keeps the tabs, the list of slots and the two figures in step with curState. UpdateTabUI
 * restyles the tabs and rebuilds the list, and rebuilding it also previews the worn skin. One
 * animation event serves both ends of the screen's life: it first calls UpdateTabUI, and
 * OnClickBack points it at OnFinished_closeSkin before it plays the closing clip.
 */
#include "meta/skins/skin_browser.h"

#include "core/effects/anim_states.h"
#include "core/effects/animation_event.h"
#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "engine/anim/animator.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "meta/skins/wardrobe.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

constexpr int kPreviewQueue = 3012;
constexpr float kPreviewPetScale = 0.6f;
constexpr float kDevozScale = 0.9f;

void ShowSkinTab(const SkinBrowser::Tab& tab, bool open) {
  struct Look {
    float y;
    Vec2 size;
    float alpha;
  };
  // The open tab is 14 taller and its centre 8 higher, so its foot moves by just 1 while its top
  // rises by 15.
  constexpr Look kOpen{188, {198, 64}, 1}, kClosed{180, {198, 50}, 0.6f};
  const Look& look = open ? kOpen : kClosed;
  tab.node->position.y = look.y;
  tab.background->size = look.size;
  tab.background->color.a = look.alpha;
}

}  // namespace

void SkinBrowser::OnCreate() {
  skinAnimEvent->SetCallback(ACTION(*this, UpdateTabUI));
  RegisterGameEvent(GameEventType::EnterInit);
}

void SkinBrowser::UpdateTabUI() {
  if (static_cast<size_t>(curState) < tabs.size()) {
    for (const E_SkinState kind : EnumValues<E_SkinState>())
      ShowSkinTab(tabs[static_cast<size_t>(kind)], kind == curState);
    // Both travellers use this parent, so its scale is set before the list loads the new figure.
    // The pet tab leaves the traveller as it was.
    if (curState != E_SkinState::Pet)
      spineCharParent->SetScale(curState == E_SkinState::CharOne ? kDevozScale : 1);
    CreateSkinSlotPref();
  }
  scrollView->ResetPosition();
}

void SkinBrowser::CreateSkinSlotPref() {
  for (KXSkinSlotPref* slot : std::exchange(skinSlotPrefList, {})) UnloadObject(*slot);
  const auto add = [this](const SkinRow& row, bool worn, bool locked) {
    auto* slot = LoadItem<KXSkinSlotPref>(E_PrefabName::SkinSlotPref, *grid);
    if (!slot) return;
    slot->Setup(row, curState, worn, locked, false);
    skinSlotPrefList.push_back(slot);
  };

  const std::vector<UserData::SkinData> owned = Player().GetSkinData().ValueOr(curState);
  for (const UserData::SkinData& skin : owned) {
    // An owned skin without a table row is left out.
    const SkinRow* row = FindSkinRow(curState, skin.idx);
    if (row) add(*row, skin.isSelect, false);
    if (row && skin.isSelect) Preview(*row);
  }
  const int stars = Player().GetDailyStar();
  // Just a skin priced in daily stars can be locked: at a price of 40, 39 stars lock it and 40 do
  // not.
  for (const SkinRow* row : DT_KX_Skin::GetSkinTableList(curState))
    if (!OwnsSkin(*row)) add(*row, false, IsPricedIn(*row, E_PurchaseType::DailyStar) && stars < row->price);
  grid->Reposition();
}

void SkinBrowser::Preview(const SkinRow& row) {
  const bool isPet = WearerOfSkin(row) == E_SkinState::Pet;
  Handle<Node>& figure = isPet ? loadedPetSpineObj : loadedSpineObj;
  // Pet and traveller have separate handles, so replacing one leaves the other standing.
  UnloadObject(figure.Get());
  figure = LoadSkinFigure(row, isPet ? *spinePetParent : *spineCharParent, kPreviewQueue);
  if (!isPet || !figure) return;
  figure->SetScale(kPreviewPetScale);
  petShadowObj->SetActive(true);
}

void SkinBrowser::PreviewWorn(E_SkinState kind) {
  if (const SkinRow* worn = Player().GetSelectedSkin(kind)) return Preview(*worn);
  // A player may have no pet on, so the one tried on is removed with its shadow. A traveller keeps
  // the last figure.
  if (kind != E_SkinState::Pet) return;
  UnloadObject(loadedPetSpineObj.Get());
  petShadowObj->SetActive(false);
}

void SkinBrowser::OnClickBack() {
  GetNode().GetOrAdd<InputGate>().closed = true;
  // A dialog that is about to open would stand over the lobby.
  StopAllRoutines();
  for (KXSkinSlotPref* slot : skinSlotPrefList) slot->StopAllRoutines();
  // Both clips raise the same event, so the callback has to change before the closing clip plays.
  skinAnimEvent->SetCallback(ACTION(*this, OnFinished_closeSkin));
  skinAnimator->Play(AnimState(E_Anim::skin_disappear));
}

void SkinBrowser::OnFinished_closeSkin() {
  if (Logic().InGameOpenType != LogicManager::MainGameOpenType::Lobby) return;
  Logic().SaveGameSlotPref();
  Logic().InLobbyOpenType = LogicManager::LobbyOpenType::Skin;
  // The lobby is loaded before EnterInit is sent, so that it is there to receive it.
  LoadScreen(E_ScenePrefab::QF_3000_0_Lobby);
  SendGameEvent(GameEventType::EnterInit);
  UnloadObject(*this);
  Game().RemoveBackButtonEvent(ACTION(*this, OnClickBack));
}

}  // namespace palvoro
