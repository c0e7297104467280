// The bases of all popups. PopupManager creates one, calls Load, and later Close.
//
// A popup's template has the component and a panel on its root, and may have a child "PopupAnimation" with an
// Animator for the open and close clips. Once its close has begun, a popup ignores its buttons, its back-key
// actions and further requests to close.
#pragma once

#include "core/events/game_event_handler.h"
#include "engine/anim/clip.h"
#include "engine/draw/drawable.h"

namespace palvoro {

class Animator;

class QFPopup : public GameEventHandler {
 public:
  static constexpr char kAnimationChild[] = "PopupAnimation";

  // Either may be left out. The popup is torn down when the close clip ends.
  Clip loadAnim;
  Clip closeAnim;

  void HandleGameEvent(GameEvent&) override {}
  virtual SortingLayer LayerId() const { return SortingLayer::TopUI; }

  // Both number the popup's panels from `renderQueue` and leave it at the next free one.
  virtual void Load(int& renderQueue, int popupIndex, bool enableAnimation);
  virtual void SetRenderQueue(int& renderQueue);

  virtual void BackButtonClosePopup() { OnClickButton_Close(true); }
  // What a close button calls.
  virtual void OnClickButton_Close(bool enableAnimation);

  virtual void Close(bool enableAnimation);
  void Destroy();

  int Index() const { return index; }
  // The render queue after this popup's last panel.
  int LastRenderQ() const { return lastRenderQ; }
  bool IsClosing() const { return closing; }

 protected:
  // The popup's own set-up and tear-down. A scene change destroys a popup without the second.
  virtual void Load_Popup() {}
  virtual void Destroy_Popup() {}

  Handle<Panel> mainPanel;
  Handle<Animator> mainAnim;
  std::vector<Handle<Panel>> panelList;  // in draw order

 private:
  void PrepareClips();

  int index = -1;
  int lastRenderQ = 0;
  bool closing = false;
  bool tornDown = false;
};

// A popup that counts as a screen of its own: it notes which screen it covers and makes that current again
// when it closes. It sorts with the screens instead of above them all.
class QFCommonUIPopup : public QFPopup {
 public:
  SortingLayer LayerId() const override { return SortingLayer::Default; }
  void Load(int& renderQueue, int popupIndex, bool enableAnimation) override;
  void Close(bool enableAnimation) override;
};

}  // namespace palvoro
