// Small aids to laying out single widgets.
#pragma once

#include "engine/ui/widget.h"

namespace palvoro {

// Keeps the background of a timer from getting narrower than its usual text.
class TimeLabelBgPositioner : public Component {
 public:
  static constexpr float kLeastWidth = 184;

  void OnCreate() override { widget = GetNode().Get<Widget>(); }

 private:
  void OnFrame() override {
    if (widget && widget->size.x < kLeastWidth) widget->size = {kLeastWidth, std::nearbyint(widget->size.y)};
  }

  Handle<Widget> widget;
};

// A settings button, and the phone systems on which it is offered.
struct SettingBtnPosition {
  Handle<Node> BaseObject;
  bool ViewIos = true;
  bool ViewAos = true;
};

}  // namespace palvoro
