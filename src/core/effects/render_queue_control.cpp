/*
 * Overrides the render queue of drawn components and keeps the earlier value beside each one, so
 * that a release can put it back.
 */
#include "core/effects/render_queue_control.h"

namespace palvoro {

// Records the queue as it is now, so it has to run before Set, or the override would be stored as
// the original.
void RenderQueueHold::Take(const std::vector<Component*>& components) {
  for (Component* component : components)
    if (auto* drawable = dynamic_cast<Drawable*>(component))
      held.push_back({component, drawable, drawable->renderQueue});
}

void RenderQueueHold::Set(int renderQueue) const {
  for (const Held& entry : held)
    if (entry.component) entry.drawable->renderQueue = renderQueue;
}

void RenderQueueHold::Release() {
  // The list is emptied first, so a second release changes nothing. The handle is tested because
  // the plain drawable pointer cannot tell that its component is gone.
  for (const Held& entry : std::exchange(held, {}))
    if (entry.component) entry.drawable->renderQueue = entry.originRQ;
}

void QFRenderQueueControl::OnCreate() {
  hold.Take(GetNode().GetAll<Component>());
  SetRenderQueue();
}

void QFRenderQueueControl::SetRenderQueue(int renderQueue) {
  targetRQ = renderQueue;
  SetRenderQueue();
}

}  // namespace palvoro
