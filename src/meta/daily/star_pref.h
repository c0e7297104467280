// A daily star that flies to its counter.
#pragma once

#include "engine/scene/node.h"

namespace palvoro {

class Panel;

class QFStarPref : public Component {
 public:
  Handle<Panel> currentPanel;
  bool isLast = false;  // announces the flight's end

  void StartFlight(Node& start, Node& destination);
  // Ends the other way to fly, which is by the transform tween on this object.
  void OnFinishedTween();

 private:
  void OnFlightFinished();
};

void BuildStarPref(Node& root);

}  // namespace palvoro
