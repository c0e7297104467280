// Owns the tree of objects and takes its components through the steps of a frame.
#pragma once

#include <map>

#include "engine/scene/scenes.h"

namespace palvoro {

class World {
 public:
  World();

  // Holds the persistent objects and the scene's top-level ones.
  Node& Root() { return root; }
  Node& SceneRoot() { return *scene; }
  Node& UiRoot() { return *uiRoot; }
  Node& Camera() { return *camera; }
  const std::string& SceneName() const { return scene->name; }
  bool IsHolder(const Node* node) const { return node == &root || node == scene; }

  float LogicalHeight() const { return logicalHeight; }
  void SetLogicalHeight(float height);

  void RegisterScene(std::string name, Builder build) { sceneBuilders[std::move(name)] = std::move(build); }
  void LoadScene(const std::string& name);
  void QueueLoad(std::shared_ptr<SceneLoad> load) { loads.push_back(std::move(load)); }
  void AdvanceLoads();
  bool Loading() const { return !loads.empty(); }

  void Created(Component& component);
  void Register(Animated& component) { animated.push_back(component); }
  // Whether the last animation step moved something towards an end, rather than only round a loop.
  bool SomethingPassing() const { return passing; }
  void Doom(Node& node) { doomedNodes.push_back(node); }
  void Doom(Component& component) { doomedComponents.push_back(component); }

  void RunStarts();
  void RunFrames();
  // With `holding`, loops drawn only beneath a dimming stand still, as the picture of them does.
  void RunAnimation(float seconds, bool holding = false);
  // Marks the loops whose objects are drawn only beneath a dimming; none when `beneath` is empty.
  void MarkBeneathCover(const std::function<bool(const Node&)>& beneath);
  void RunDestruction();
  // Frees every object without callbacks.
  void Clear() { std::exchange(root.children, {}); }
  // For the application's callbacks: visits every created component of an active object.
  void ForEachAwake(const std::function<void(Component&)>& visit);

 private:
  void MakeScene(const std::string& name);
  static void Retire(Component& component);

  Node root;
  Handle<Node> scene;
  Handle<Node> uiRoot;
  Handle<Node> camera;
  float logicalHeight = 1280;
  std::map<std::string, Builder> sceneBuilders;
  std::vector<std::shared_ptr<SceneLoad>> loads;
  std::vector<Handle<Component>> unstarted;
  std::vector<Handle<Component>> framed;
  std::vector<Handle<Animated>> animated;
  bool passing = false;
  std::vector<Handle<Node>> doomedNodes;
  std::vector<Handle<Component>> doomedComponents;
};

}  // namespace palvoro
