#include "lobby/tutorial/tutorial_guide.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/ui/label.h"

namespace palvoro {
namespace {

constexpr float kSpeechDistance = 314;
constexpr float kNameHeight = 34;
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
  const float drop = subjectIsNamed && side < 0 ? kNameHeight : 0;
  spotlight->position = place;
  finger->position = place - Vec2(0, drop);
  finger->scale.y = -side;
  speech->position.y = place.y + side * kSpeechDistance - drop;
}

}  // namespace palvoro
