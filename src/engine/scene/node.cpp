/*
 * Keeps the scene tree, in which a node owns its children and components and is live only if its
 * parent is. A change of activity is first marked down the tree and then passed to
 * Component::Refresh, which makes the callbacks. Destroy only marks a node and tells the world, so
 * a doomed node can still sit in its parent's list, and lookups step over it.
 */
#include "engine/scene/node.h"

#include "engine/base/guarded.h"
#include "engine/engine_state.h"

namespace palvoro {

Node::Node(std::string name, Node* parent)
    : name(std::move(name)), parent(parent), live(!parent || parent->live) {}

Node::~Node() { Expire(); }

Node& Node::AddChild(std::string childName, Vec2 childPosition) {
  Node& child = *children.emplace_back(new Node(std::move(childName), this));
  child.position = childPosition;
  return child;
}

Node& Node::Instantiate(std::string childName, const Builder& build) {
  Node& child = AddChild(std::move(childName));
  // Keeps the child inactive while `build` runs, so that components added there get their
  // callbacks only from the RefreshActivity below.
  child.underConstruction = true;
  child.live = false;
  Guarded([&] { build(child); });
  child.underConstruction = false;
  child.RefreshActivity();
  return child;
}

Node& Node::Clone(Node& newParent) const {
  const auto originals = Children();  // taken first: the new parent may be this very object
  return newParent.Instantiate(name, [&](Node& clone) {
    clone.tag = tag;
    clone.position = position;
    clone.scale = scale;
    clone.rotation = rotation;
    clone.alpha = alpha;
    clone.activeSelf = activeSelf;
    for (const auto& component : components) component->CopyTo(clone);
    // These clones are built under a parent that is not live yet, so their callbacks wait for the
    // outermost Instantiate.
    for (Node* child : originals) child->Clone(clone);
  });
}

void Node::Adopt(Component* component) {
  component->ownerNode = this;
  components.emplace_back(component);
  component->Refresh();
}

Node* Node::Parent() const { return Running().world.IsHolder(parent) ? nullptr : parent; }

std::vector<Node*> Node::Children() const {
  std::vector<Node*> snapshot;
  for (const auto& child : children)
    if (!child->doomed) snapshot.push_back(child.get());
  return snapshot;
}

// For "a/b" the first child named a decides: if it has no b the result is null, even when a later
// a has one.
Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Node* child : Children())
    if (child->name == path.substr(0, slash))
      return slash == path.npos ? child : child->Find(path.substr(slash + 1));
  return nullptr;
}

Node* Node::FindWithTag(std::string_view wanted) {
  if (tag == wanted) return this;
  for (Node* child : Children())
    if (Node* found = child->FindWithTag(wanted)) return found;
  return nullptr;
}

bool Node::IsUnder(const Node& ancestor) const {
  return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

// The caller must put the node into a list again, or it is freed with the returned pointer.
// `parent` still names the old parent.
std::unique_ptr<Node> Node::Detach() {
  const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get);
  auto self = std::move(*place);
  parent->children.erase(place);
  return self;
}

void Node::SetParentKeepingLocal(Node& newParent) {
  if (&newParent == parent || newParent.IsUnder(*this)) return;
  newParent.children.push_back(Detach());
  parent = &newParent;
  RefreshActivity();
}

void Node::SetParent(Node& newParent) {
  if (&newParent == parent || newParent.IsUnder(*this)) return;
  const Transform local = newParent.WorldTransform().Inverse() * WorldTransform();
  // Under a parent squashed flat there is no placement to keep.
  if (local.Determinant() != 0) {
    // A mirrored placement carries its minus sign on the x scale, and the angle comes from the y
    // axis: a y axis of (-2, 0) gives a y scale of 2 and a rotation of 90 degrees. Any shear is
    // lost.
    const float mirror = local.Determinant() < 0 ? -1 : 1;
    position = local.origin;
    scale = {local.xAxis.Length() * mirror, local.yAxis.Length()};
    rotation = std::atan2(-local.yAxis.x, local.yAxis.y) / kRadiansPerDegree;
  }
  SetParentKeepingLocal(newParent);
}

// The index counts places after the node is taken out, doomed siblings included: among three
// siblings in all, 5 is clamped to 2, the last place.
void Node::SetSiblingIndex(int index) {
  auto self = Detach();
  auto& siblings = parent->children;
  siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), std::move(self));
}

void Node::SetActive(bool active) {
  if (std::exchange(activeSelf, active) != active) RefreshActivity();
}

// The whole subtree changes state before any callback runs, so that each callback finds it consistent.
void Node::RefreshActivity() {
  std::vector<Component*> affected;
  MarkLive(affected);
  for (Component* component : affected) component->Refresh();
}

void Node::MarkLive(std::vector<Component*>& affected) {
  const bool nowLive = activeSelf && !underConstruction && parent->live;
  // Where a node's state stays the same, nothing below it can change either. Otherwise children
  // are listed before the node's own components, which gives OnCreate its order.
  if (std::exchange(live, nowLive) == nowLive) return;
  for (const auto& child : children) child->MarkLive(affected);
  for (const auto& component : components) affected.push_back(component.get());
}

void Node::Destroy() {
  if (!std::exchange(doomed, true)) Running().world.Doom(*this);
}

void Node::DestroyChildren() {
  for (const auto& child : children) child->Destroy();
}

bool Node::IsDestroyed() const { return doomed || (parent && parent->IsDestroyed()); }

void Node::KeepAcrossScenes() { SetParent(Running().world.Root()); }

Transform Node::WorldTransform() const {
  return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::SetWorldPosition(Vec2 world) { position = parent->ToLocal(world); }

std::vector<Component*> Node::ComponentsBelow(Inactive inactive) const {
  std::vector<Component*> found;
  CollectComponents(inactive, false, found);
  return found;
}

// The node's own components are listed even if it is inactive or doomed; both tests apply only to
// the nodes below it.
void Node::CollectComponents(Inactive inactive, bool withDoomed, std::vector<Component*>& found) const {
  for (const auto& component : components) found.push_back(component.get());
  for (const auto& child : children)
    if ((child->activeSelf || inactive == Inactive::Include) && (withDoomed || !child->doomed))
      child->CollectComponents(inactive, withDoomed, found);
}

void Node::Broadcast(std::string_view message) {
  for (Component* component : ComponentsBelow(Inactive::Include))
    Guarded([&] { component->OnMessage(message); });
}

}  // namespace palvoro
