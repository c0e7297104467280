// One coin of a reward, on its way to the top bar's balance. However its flight ends, the last coin of a
// reward has the new balance shown.
#pragma once

#include "engine/draw/drawable.h"

namespace palvoro {

class QFGoldPref : public Component {
 public:
  Handle<Panel> currentPanel;
  bool isLast = false;

  void StartFlight(const Node& start);
  void OnFlightFinished();
  void OnFinishedTween() { OnFlightFinished(); }
  void OnDestroy() override;
};

void BuildGoldPref(Node& root);

}  // namespace palvoro
