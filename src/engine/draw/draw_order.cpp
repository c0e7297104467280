/*
 * Goes down the scene tree once per list, handing transform, fade, clip and sort key from node to
 * child by value, then sorts what it collected by key. Drawables and colliders take the same walk,
 * so both lists follow the same panel order.
 */
#include "engine/draw/draw_order.h"

#include <climits>

#include "engine/engine_state.h"
#include "engine/ui/button.h"

namespace palvoro {
namespace {

constexpr float kInvisible = 0.004f;

int DepthOf(const Drawable& drawable) { return drawable.depth; }

// A collider's depth counts from the widget on its node: 1 on a widget at 5 gives 6.
int DepthOf(const BoxCollider& collider) {
  const auto* widget = collider.GetNode().Get<Widget>();
  return collider.depth + (widget ? widget->depth : 0);
}

}  // namespace

template <class T>
class DrawOrder::Walk {
 public:
  std::vector<Placed<T>> Run() {
    Visit(Running().world.Root(), {}, {});
    std::ranges::stable_sort(found, {}, &Entry::key);
    std::vector<Placed<T>> sorted;
    sorted.reserve(found.size());
    for (const auto& entry : found) sorted.push_back(entry.placed);
    return sorted;
  }

 private:
  // The fields compare in the order they are declared. `panelNumber` keeps two panels of equal
  // depth from mixing their contents.
  struct SortKey {
    SortingLayer layer = SortingLayer::Default;
    int queue = kDefaultRenderQueue;
    int panelDepth = 0;
    int panelNumber = 0;
    int depth = 0;

    auto operator<=>(const SortKey&) const = default;
  };

  struct Entry {
    SortKey key;
    Placed<T> placed;
  };

  void Visit(const Node& node, Placement place, SortKey key) {
    place.alpha *= std::min(node.alpha, 1.0f);
    // Drops the whole branch, so faded-out colliders are not listed either.
    if (place.alpha < kInvisible) return;
    place.transform = place.transform * node.LocalTransform();
    // Panels go first, so that a widget listed before the panel on the same node still belongs to
    // it.
    for (const auto& component : node.components)
      if (const Panel* panel = component->AsPanel(); panel && panel->Enabled()) Enter(*panel, place, key);
    for (const auto& component : node.components)
      if (T* item = As(*component); item && component->Enabled()) Collect(*item, node, place, key);
    for (const auto& child : node.children)
      if (child->live && !child->doomed) Visit(*child, place, key);
  }

  static T* As(Component& component) {
    if constexpr (std::is_same_v<T, Drawable>) {
      return component.AsDrawable();
    } else {
      return component.AsCollider();
    }
  }

  // Changes the caller's copies, so it holds for this node and those below. Layer and queue are
  // inherited but depth is not: depth 1 inside depth 10 sorts as 1.
  void Enter(const Panel& panel, Placement& place, SortKey& key) {
    key = {panel.sortingLayer.value_or(key.layer), panel.renderQueue.value_or(key.queue), panel.depth,
           ++panels};
    if (!panel.Clips()) return;
    const Rect window = place.transform(panel.ClipRect());
    place.clip = place.clip ? place.clip->Intersection(window) : window;
  }

  void Collect(T& item, const Node& owner, Placement place, SortKey key) {
    if (item.renderQueue) key = {key.layer, *item.renderQueue, INT_MAX};
    key.depth = DepthOf(item);
    place.owner = &owner;
    found.push_back({key, {&item, std::move(place)}});
  }

  std::vector<Entry> found;
  int panels = 0;
};

std::vector<Placed<Drawable>> DrawOrder::Drawables() { return Walk<Drawable>().Run(); }
std::vector<Placed<BoxCollider>> DrawOrder::Colliders() { return Walk<BoxCollider>().Run(); }

// Climbs from panel to enclosing panel until one has a queue of its own.
int Panel::EffectiveRenderQueue() const {
  if (renderQueue) return *renderQueue;
  const Node* parent = GetNode().Parent();
  const Panel* enclosing = parent ? parent->GetInParents<Panel>() : nullptr;
  return enclosing ? enclosing->EffectiveRenderQueue() : kDefaultRenderQueue;
}

}  // namespace palvoro
