/*
 * Gives listed widgets and buttons the colours of the current theme. UpdateWidget files a widget
 * under its role, ColorOf turns the role into a colour, and ChangeAllColor applies it at once or
 * through a FadeColor routine per widget. Handles whose object is gone are skipped.
 */
#include "lobby/theme/change_obj_color.h"

#include "engine/runtime.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

constexpr float kFadeStep = 0.02f;

Color ColorOf(KXChangeObjColor::E_ColorState role) {
  using enum KXChangeObjColor::E_ColorState;
  switch (role) {
    case Icon: return Logic().GetUIColorByTheme();
    case Bg: return Logic().GetBgColorByTheme();
    case Slot: return Logic().GetSlotColorByTheme();
    case Popup: return Logic().GetPopupColorByTheme();
    case Drag: return Logic().GetDragColorByTheme();
    case Answer: return Logic().GetAnswerColorByTheme();
    // A role without a case above comes out black.
    default: return kBlack;
  }
}

}  // namespace

Routine FadeColor(Handle<Widget> widget, std::function<Color()> target) {
  const Color before = widget->color;
  // The handle is tested at every step because the widget may go while the routine waits.
  for (float progress = 0; progress < 1 && widget; progress += kFadeStep) {
    widget->color = Lerp(before, target(), progress);
    KeepPace();
    // A step begun in mid-frame must not be followed by another at that same frame's end.
    co_await NextFrame();
  }
}

void KXChangeObjColor::OnCreate() {
  ChangeAllColor(false);
  RegisterGameEvent(GameEventType::ChangeUIColor);
}

void KXChangeObjColor::UpdateWidget(E_ColorState role, Widget& widget) {
  // Relies on the enum's order: a role placed after Max would be dropped here.
  if (role != E_ColorState::Button && role < E_ColorState::Max) widgetLists[role].push_back(widget);
}

void KXChangeObjColor::ChangeAllColor(bool smooth) {
  for (const auto& [role, widgets] : widgetLists) {
    for (Widget* widget : widgets) {
      if (!widget) continue;
      const Color target = ColorOf(role).WithAlpha(widget->color.a);
      // A hidden object takes its colour directly, and a fade keeps the target worked out here,
      // alpha included.
      if (smooth && GetNode().ActiveInHierarchy())
        StartRoutine(FadeColor(widget, [target] { return target; }));
      else
        widget->color = target;
    }
  }
  for (Button* button : buttonList) {
    if (!button) continue;
    // Buttons switch at once, even when widgets fade.
    button->normal = button->hover = button->pressed = ColorOf(E_ColorState::Bg).WithAlpha(button->normal.a);
    button->disabled = ColorOf(E_ColorState::Slot).WithAlpha(button->disabled.a);
  }
}

}  // namespace palvoro
