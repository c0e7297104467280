// The passport that the stage map opens: a list of every destination. The template supplies the entries; the
// popup lays them out and fits the area that takes drags.
#pragma once

#include "core/popup/popup.h"

namespace palvoro {

class BoxCollider;
class GridLayout;

class QFPopupAlienList : public QFCommonUIPopup {
 public:
  Handle<Panel> scrollPanel;
  Handle<GridLayout> slotGrid;
  Handle<BoxCollider> scrollCollider;  // at the top edge of the entries

 private:
  void Load_Popup() override;
};

void BuildPlanetList(Node& root);

}  // namespace palvoro
