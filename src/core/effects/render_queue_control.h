// Takes a character or an effect out of its panel's order and draws it at a chosen render queue, so that it
// can stand above or below popups.
#pragma once

#include "engine/draw/drawable.h"

namespace palvoro {

// Sets the render queue of some drawn components, and can give them back the ones they had.
class RenderQueueHold {
 public:
  // Ignores components that are not drawn.
  void Take(const std::vector<Component*>& components);
  void Set(int renderQueue) const;
  void Release();
  bool Empty() const { return held.empty(); }

 private:
  struct Held {
    Handle<Component> component;
    Drawable* drawable;
    std::optional<int> originRQ;
  };
  std::vector<Held> held;
};

// Acts on what is drawn on its own object.
class QFRenderQueueControl : public Component {
 public:
  explicit QFRenderQueueControl(int targetRQ = kDefaultRenderQueue) : targetRQ(targetRQ) {}

  int targetRQ;

  void SetRenderQueue() { hold.Set(targetRQ); }
  void SetRenderQueue(int renderQueue);

  void OnCreate() override;
  void OnDestroy() override { hold.Release(); }

 private:
  RenderQueueHold hold;
};

}  // namespace palvoro
