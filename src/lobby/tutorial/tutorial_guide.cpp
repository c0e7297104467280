#include "lobby/tutorial/tutorial_guide.h"

#include "engine/anim/animator.h"
#include "engine/ui/label.h"

namespace palvoro {
namespace {

constexpr float kSpeechDistance = 314;

}  // namespace

void TutorialGuide::PointAt(Node& object, std::string captionId) {
  subject = object;
  text->SetCaption(std::move(captionId));
  SetActive(true);
  animator->Restart(kAppearState);
  OnFrame();
}

void TutorialGuide::OnFrame() {
  if (!subject) return;
  const Vec2 place = GetNode().ToLocal(subject->WorldPosition());
  const float side = place.y < 0 ? 1 : -1;
  spotlight->position = finger->position = place;
  finger->scale.y = -side;
  speech->position.y = place.y + side * kSpeechDistance;
}

}  // namespace palvoro
