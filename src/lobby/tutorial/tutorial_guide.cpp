#include "lobby/tutorial/tutorial_guide.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/ui/label.h"

namespace palvoro {
namespace {

constexpr float kSpeechDistance = 314;
constexpr float kNameDrop = 50;  // words lower than this under an object's middle are its name

bool HasNameBelow(Node& object) {
  return std::ranges::any_of(object.GetAllInChildren<Label>(), [&](Label* label) {
    return object.ToLocal(label->GetNode().WorldPosition()).y < -kNameDrop;
  });
}

}  // namespace

void TutorialGuide::PointAt(Node& object, std::string captionId) {
  subject = object;
  subjectIsNamed = HasNameBelow(object);
  text->SetCaption(std::move(captionId));
  SetActive(true);
  animator->Restart(kAppearState);
  OnFrame();
}

void TutorialGuide::OnFrame() {
  if (!subject) return;
  const Vec2 place = GetNode().ToLocal(subject->WorldPosition());
  const float side = place.y < 0 ? 1 : -1;
  spotlight->position = place;
  finger->position = place;
  // A named object stands in a column of others, each named underneath, so the finger comes in from the
  // middle of the screen; anything else is pointed at from above or below.
  const bool fromTheSide = subjectIsNamed;
  const bool onTheLeft = place.x < 0;
  finger->rotation = !fromTheSide ? 0 : onTheLeft ? 90 : -90;
  finger->scale = !fromTheSide ? Vec2(1, -side) : Vec2(onTheLeft ? 1 : -1, 1);
  speech->position.y = place.y + side * kSpeechDistance;
}

}  // namespace palvoro
