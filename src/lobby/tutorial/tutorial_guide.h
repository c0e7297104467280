// A tutorial's finger and words. They keep beside whatever is pointed at, on the side that has room.
#pragma once

#include "engine/scene/node.h"

namespace palvoro {

class Animator;
class Label;

class TutorialGuide : public Component {
 public:
  static constexpr char kAppearState[] = "appear";

  Handle<Node> spotlight;
  Handle<Node> finger;  // points up at its own position
  Handle<Node> speech;
  Handle<Label> text;
  Handle<Animator> animator;

  // An object with its name written under it is pointed at from the side, so that the name stays readable.
  void PointAt(Node& object, std::string captionId);

 private:
  void OnFrame() override;

  Handle<Node> subject;
  bool subjectIsNamed = false;
};

}  // namespace palvoro
