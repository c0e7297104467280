// Keeps widgets and buttons in the colours of the current theme. A template adds one to its root, which
// colours them on creation and whenever the theme changes, and lists what is to follow the theme:
//
//   auto& colors = root.Add<KXChangeObjColor>();
//   colors.UpdateWidget(KXChangeObjColor::E_ColorState::Icon, arrow);
#pragma once

#include <map>

#include "core/events/game_event_handler.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"

namespace palvoro {

class KXChangeObjColor : public GameEventHandler {
 public:
  enum class E_ColorState { Icon, Bg, Slot, Popup, Button, Drag, Answer, Max };

  std::vector<Handle<Button>> buttonList;

  // The widget takes its role's colour at the next ChangeAllColor. Button and Max are no roles of widgets.
  void UpdateWidget(E_ColorState role, Widget& widget);
  // Every alpha stays as it is.
  void ChangeAllColor(bool smooth);

  void OnCreate() override;
  void HandleGameEvent(GameEvent& ge) override { ChangeAllColor(ge.ReadBool()); }

 private:
  std::map<E_ColorState, std::vector<Handle<Widget>>> widgetLists;
};

// Blends a widget's colour into `target`, which is asked at every step, over 51 frames.
Routine FadeColor(Handle<Widget> widget, std::function<Color()> target);

}  // namespace palvoro
