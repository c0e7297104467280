// A scene object: a named place in the tree that carries components. Its parent owns it.
//
// Local lengths are interface units with y up. In world units the screen is 2 high around its centre.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/transform.h"
#include "engine/scene/component.h"

namespace palvoro {

// A template: fills an empty object with components and children.
using Builder = std::function<void(Node& root)>;

enum class Inactive { Skip, Include };

class Node : public Tracked {
 public:
  Node(const Node&) = delete;
  ~Node() override;

  std::string name;
  std::string tag;
  Vec2 position;
  Vec2 scale{1, 1};
  float rotation = 0;  // degrees, anticlockwise
  float alpha = 1;     // fades everything drawn at and below this object

  void SetScale(float uniform) { scale = {uniform, uniform}; }

  Node& AddChild(std::string childName, Vec2 childPosition = {});
  // Builds a child from a template. Its creation callbacks have run when this returns.
  Node& Instantiate(std::string childName, const Builder& build);
  // Copies this subtree's placement, panels and widgets as they look now, without behaviour.
  Node& Clone(Node& newParent) const;

  // None for a scene's top-level objects.
  Node* Parent() const;
  // A snapshot, without the objects that are being destroyed.
  std::vector<Node*> Children() const;
  // By name, or by a path such as "Card/Title".
  Node* Find(std::string_view path) const;
  Node* FindWithTag(std::string_view wanted);
  bool IsUnder(const Node& ancestor) const;
  // Keeps the placement in the world; SetParentKeepingLocal keeps the local values instead.
  void SetParent(Node& newParent);
  void SetParentKeepingLocal(Node& newParent);
  void SetSiblingIndex(int index);

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return live; }
  void SetActive(bool active);

  // Takes effect at the end of the frame, and is harmless twice. Until then the object is whole, but is
  // neither drawn, hit nor found by searches.
  void Destroy();
  void DestroyChildren();
  bool IsDestroyed() const;
  // Lifts the object out of its scene, so that it survives scene changes.
  void KeepAcrossScenes();

  Transform LocalTransform() const { return Transform::From(position, rotation, scale); }
  Transform WorldTransform() const;
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 world);
  Vec2 ToWorld(Vec2 local) const { return WorldTransform()(local); }
  Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse()(world); }

  // On an active object outside a template, the component's OnCreate runs before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Adopt(component);
    return *component;
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components)
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> matches;
    for (const auto& component : components)
      if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    return matches;
  }
  // The searches include this object itself.
  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own || !parent ? own : parent->GetInParents<T>();
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> matches;
    for (Component* component : ComponentsBelow(inactive))
      if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
    return matches;
  }
  template <class T>
  T* GetInChildren(Inactive inactive = Inactive::Skip) const {
    const auto matches = GetAllInChildren<T>(inactive);
    return matches.empty() ? nullptr : matches.front();
  }

  // Calls OnMessage on every component at and below this object, inactive ones too.
  void Broadcast(std::string_view message);

 private:
  friend class World;
  friend class Component;
  friend class DrawOrder;

  Node(std::string name, Node* parent);
  void Adopt(Component* component);
  std::vector<Component*> ComponentsBelow(Inactive inactive) const;
  void CollectComponents(Inactive inactive, bool withDoomed, std::vector<Component*>& found) const;
  void RefreshActivity();
  void MarkLive(std::vector<Component*>& affected);
  std::unique_ptr<Node> Detach();

  Node* parent;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  bool activeSelf = true;
  bool underConstruction = false;
  bool live;
  bool doomed = false;
};

// A new top-level object of the current scene.
Node& Instantiate(std::string name, const Builder& build);

}  // namespace palvoro
