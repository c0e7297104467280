// A milestone's marker, which sparkles when it is reached. No screen carries it.
#pragma once

#include "engine/ui/label.h"

namespace palvoro {

class QFStarProgressPref : public Component {
 public:
  Handle<Label> countLabel;
  Handle<Node> ableImage;
  Handle<Node> disableImage;
  Handle<Node> openParticle;
  int targetCount = 0;
  bool IsOpened = false;

  void Init(bool isOpen, int count);
  void UpdatePrefUIState(bool isInit);

 private:
  Routine StartParticleEffect();
};

void BuildStarProgressPref(Node& root);

}  // namespace palvoro
