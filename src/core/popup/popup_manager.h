// Opens and closes popups, and keeps each drawn above those opened before it.
#pragma once

#include "core/common.h"
#include "core/loading/template_names.h"
#include "core/popup/popup.h"
#include "engine/scene/singleton.h"

namespace palvoro {

class QFPopupTwoButton;

class PopupManager : public Component, public Singleton<PopupManager> {
 public:
  struct OpenPopup {
    E_PopupPrefab prefab;
    int index;
    Handle<QFPopup> popup;
  };

  // Forgets the open popups without closing them.
  void Init();

  // Null when the template is missing or holds no popup.
  QFPopup* LoadPopup(E_PopupPrefab prefab, bool enableAnimation = true);
  void ClosePopup(int index, bool enableAnimation);
  // At once, without clips.
  void ClosePopup_All();

  // An empty name leaves a dialog its usual title.
  void LoadPopup_OneButton(const std::string& name, const std::string& desc, const std::string& btnName,
                           Callback action = {}, bool showUnstableNetwork = false);
  QFPopupTwoButton* LoadPopup_TwoButton(const std::string& name, const std::string& desc,
                                        const std::string& oneBtnName, const std::string& twoBtnName,
                                        Callback oneAction = {}, Callback twoAction = {},
                                        bool visibleESCbtn = true, bool enableAnim = true);
  // For the caller to start.
  Routine LoadDelayedPopup_OneButton(float waitSeconds, std::string name, std::string desc,
                                     std::string btnName, Callback action = {},
                                     bool showUnstableNetwork = false);
  Routine LoadDelayedPopup_TwoButton(float waitSeconds, std::string name, std::string desc,
                                     std::string oneBtnName, std::string twoBtnName, Callback oneAction = {},
                                     Callback twoAction = {}, bool visibleESCbtn = true,
                                     bool enableAnim = true);

  // The first render queue above the open popups.
  int RenderQ() const { return curRenderQ; }
  // Topmost last. One that is playing its close clip is no longer among them.
  std::vector<OpenPopup> OpenPopups() const;

  template <NamedEnum E>
  static std::string GetDescription(E value) {
    if constexpr (requires { Description(value); }) {
      return Description(value);
    } else {
      return EnumName(value);
    }
  }

 private:
  void Restack();

  int curIndex = 0;
  int curRenderQ = QFCommon::RENDERQUEUE_FIRST_POPUP;
  std::vector<OpenPopup> popupList;
};

// Opens a popup and gives its component, or null.
template <class T = QFPopup>
T* LoadPopup(E_PopupPrefab prefab, bool enableAnimation = true) {
  return dynamic_cast<T*>(PopupManager::Instance().LoadPopup(prefab, enableAnimation));
}

// The one-button dialog with its usual title and button.
void ShowNotice(const std::string& text, Callback onConfirm = {});
// The same, saying only that the network is unstable.
void ShowUnstableNetwork();

}  // namespace palvoro
