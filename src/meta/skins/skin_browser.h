// What a screen of skins is made of: a tab for each wearer, a list of that wearer's skins, a traveller and a
// pet to try them on, and the way back to the lobby.
#pragma once

#include <array>

#include "core/events/game_event_handler.h"
#include "meta/skins/skin_slot_pref.h"

namespace palvoro {

class Animator;
class Layout;
class QFAnimationEvent;
class ScrollView;

class SkinBrowser : public GameEventHandler {
 public:
  struct Tab {
    Handle<Node> node;
    Handle<Sprite> background;
  };
  std::array<Tab, 3> tabs;  // by E_SkinState
  Handle<Node> spineCharParent;
  Handle<Node> spinePetParent;
  Handle<Node> petShadowObj;
  Handle<Layout> grid;
  Handle<ScrollView> scrollView;
  Handle<Animator> skinAnimator;
  Handle<QFAnimationEvent> skinAnimEvent;

  void OnClickCharOne() { OnClickTab(E_SkinState::CharOne); }
  void OnClickCharTwo() { OnClickTab(E_SkinState::CharTwo); }
  void OnClickPet() { OnClickTab(E_SkinState::Pet); }
  void OnClickBack();

  void OnCreate() override;

 protected:
  virtual void OnClickTab(E_SkinState kind) = 0;
  // Puts the skin on its figure; a screen adds what it tells about it.
  virtual void Preview(const SkinRow& row);
  void PreviewWorn(E_SkinState kind);
  // Shows `curState`'s tab and list, and previews what that wearer has on.
  void UpdateTabUI();

  E_SkinState curState{};
  std::vector<Handle<KXSkinSlotPref>> skinSlotPrefList;

 private:
  void CreateSkinSlotPref();
  void OnFinished_closeSkin();

  Handle<Node> loadedSpineObj;
  Handle<Node> loadedPetSpineObj;
};

// Builds all of the above with its clips, and returns the group beside the figures, 400 by 420 around its
// origin, for the screen to fill.
Node& BuildSkinBrowser(SkinBrowser& screen);

}  // namespace palvoro
