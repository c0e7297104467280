// The choice of themes. Picking one recolours the game and closes the popup.
#pragma once

#include "core/popup/popup.h"

namespace palvoro {

class Layout;
class ScrollView;

class KXPopupTheme : public QFCommonUIPopup {
 public:
  Handle<ScrollView> scrollView;
  Handle<Layout> table;
  Handle<Animator> themeAnimator;

  void OnClickClose();
  void OnClickShop();
  // The end of the closing clip.
  void PopupCallback();
  void HandleGameEvent(GameEvent& ge) override;

 private:
  void Load_Popup() override;
  void Destroy_Popup() override;
  void EnterInit();
};

void BuildThemePopup(Node& root);

}  // namespace palvoro
