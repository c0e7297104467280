// The overlay that covers every popup and swallows the back key while a network or store operation runs.
#pragma once

#include "engine/draw/drawable.h"

namespace palvoro {

class QFLoading : public Component {
 public:
  Handle<Panel> panel;

  void BackButtonClosePopup() {}

  void OnCreate() override;
};

void BuildLoadingOverlay(Node& root);

}  // namespace palvoro
