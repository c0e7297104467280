/*
 * Keeps the object tree and takes its components through their steps by way of lists. A new
 * component waits in `unstarted` until RunStarts calls its OnStart and moves it to `framed` for
 * RunFrames; animated ones have a list of their own. Doomed objects are only listed, and stay in
 * memory until RunDestruction. The lists hold handles, which may have gone empty, so the passes
 * check them before use.
 */
#include "engine/scene/world.h"

#include "engine/base/guarded.h"
#include "engine/engine_state.h"

namespace palvoro {

World::World() : root("World", nullptr) { MakeScene({}); }

void World::MakeScene(const std::string& name) {
  scene = root.AddChild(name);
  uiRoot = scene->AddChild("UI Root");
  camera = uiRoot->AddChild("Camera");
  camera->tag = kMainCameraTag;
  SetLogicalHeight(logicalHeight);
}

void World::SetLogicalHeight(float height) {
  logicalHeight = height;
  // The screen is 2 world units high: at a height of 1280 the scale is 0.0015625, and a child at y
  // 640 lies on the top edge. The height must not be 0.
  uiRoot->SetScale(2 / height);
}

void World::LoadScene(const std::string& name) {
  const auto builder = sceneBuilders.find(name);
  // Checked before anything is torn down: an unknown name leaves the current scene standing.
  if (builder == sceneBuilders.end()) return ReportMissing("scene", name);
  scene->Destroy();
  RunDestruction();
  MakeScene(name);
  camera->underConstruction = true;
  camera->RefreshActivity();
  Guarded([&] { builder->second(*camera); });
  camera->underConstruction = false;
  camera->RefreshActivity();
}

void World::AdvanceLoads() {
  if (loads.empty()) return;
  const auto load = loads.front();
  // The first call only moves the progress from 0 to 0.9; a later one loads, if allowed. A load
  // that is held back also holds up those queued behind it.
  if (std::exchange(load->progress, SceneLoad::kReady) < SceneLoad::kReady || !load->allowActivation) return;
  // Taken off first, as the builder may queue another load; the local pointer keeps the name
  // alive.
  loads.erase(loads.begin());
  LoadScene(load->name);
  load->progress = 1;
}

void World::Created(Component& component) { unstarted.push_back(component); }

void World::RunStarts() {
  // By index: a component made by a first-frame callback starts in this same step.
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i];
    if (!component || !component->status.running) continue;
    // Emptied before the callback, so that OnStart is not tried again should it throw. Components
    // that are not running keep their place and start once they are.
    unstarted[i] = nullptr;
    framed.push_back(component);
    Guarded([&] { component->OnStart(); });
  }
  std::erase_if(unstarted, [](const auto& component) { return !component; });
}

void World::RunFrames() {
  for (Component* component : framed)
    if (component && component->status.running) Guarded([&] { component->OnFrame(); });
  // `wantsFrames` is read only after the loop, so a component that is running gets OnFrame at
  // least once. One that is dropped does not come back, as RunStarts lists it a single time.
  std::erase_if(framed, [](const auto& component) { return !component || !component->status.wantsFrames; });
}

void World::RunAnimation(float seconds, bool holding) {
  passing = false;
  // What this step itself creates is only laid out and posed; its time starts with the next frame.
  for (size_t i = 0, existing = animated.size(); i < animated.size(); ++i) {
    Animated* component = animated[i];
    if (component && component->WantsAnimation()) {
      // Not even posed: a held tween that keeps real time, or a button that fades by itself, would move on.
      if (holding && component->beneathCover && !component->Passing()) continue;
      // The frame in which something comes to its end counts too, or its last pose would be drawn late.
      passing = passing || component->Passing();
      Guarded([&] { component->Animate(i < existing ? seconds : 0); });
      if (component) passing = passing || component->Passing();
    }
  }
  std::erase_if(animated, [](const auto& component) { return !component; });
}

void World::MarkBeneathCover(const std::function<bool(const Node&)>& beneath) {
  for (Animated* component : animated)
    if (component) component->beneathCover = beneath && beneath(component->GetNode());
}

void World::Retire(Component& component) {
  // A component can be doomed itself and also lie below a doomed object; setting the flags before
  // the callbacks keeps each to one run.
  if (std::exchange(component.status.destroyed, true)) return;
  if (std::exchange(component.status.running, false)) Guarded([&] { component.OnDisable(); });
  if (component.status.created) Guarded([&] { component.OnDestroy(); });
}

void World::RunDestruction() {
  // All callbacks run, and may doom more, before any memory is freed.
  std::vector<Handle<Node>> nodes;
  std::vector<Handle<Component>> components;
  while (!doomedNodes.empty() || !doomedComponents.empty()) {
    for (const auto& component : std::exchange(doomedComponents, {})) {
      if (!component) continue;
      Retire(*component);
      components.push_back(component);
    }
    for (const auto& node : std::exchange(doomedNodes, {})) {
      if (!node) continue;
      std::vector<Component*> below;
      node->CollectComponents(Inactive::Include, true, below);
      for (Component* component : below) Retire(*component);
      nodes.push_back(node);
    }
  }
  for (const auto& component : components)
    if (Component* alive = component)
      std::erase_if(alive->ownerNode->components, [&](const auto& owned) { return owned.get() == alive; });
  // If Card and its child Title are both doomed, freeing Card first frees Title too and empties
  // its handle.
  for (const auto& node : nodes)
    if (node) node->Detach();
}

void World::ForEachAwake(const std::function<void(Component&)>& visit) {
  for (Component* component : root.ComponentsBelow(Inactive::Skip))
    if (component->status.created) Guarded([&] { visit(*component); });
}

void RegisterScene(std::string name, Builder build) {
  Running().world.RegisterScene(std::move(name), std::move(build));
}

void LoadScene(const std::string& name) { Running().world.LoadScene(name); }

std::shared_ptr<SceneLoad> LoadSceneAsync(std::string name, bool allowActivation) {
  auto load = std::make_shared<SceneLoad>(SceneLoad{std::move(name), allowActivation});
  Running().world.QueueLoad(load);
  return load;
}

const std::string& CurrentSceneName() { return Running().world.SceneName(); }
Node& UiRoot() { return Running().world.UiRoot(); }
Node& MainCamera() { return Running().world.Camera(); }

Node& Instantiate(std::string name, const Builder& build) {
  // The object goes beside the interface root, not under it, so it is placed in world units; it
  // ends with the scene.
  return Running().world.SceneRoot().Instantiate(std::move(name), build);
}

}  // namespace palvoro
