// Creates screens, popups, list items and characters from their templates, finds pictures and sounds by name,
// and destroys what it created. The short functions at the end are what most code needs.
#pragma once

#include "core/loading/template_registry.h"
#include "engine/scene/singleton.h"
#include "player/player_enums.h"

namespace palvoro {

namespace platform {
struct AudioClip;
}
class AssetBundles;
class Picture;
class Skeleton;

class LoadManager : public Component, public Singleton<LoadManager> {
 public:
  LoadManager();
  ~LoadManager() override;

  TemplateRegistry PrefabList;

  void Init();

  // A new instance, named like its template, at its parent's origin; without a parent, under the main camera.
  // Its creation callbacks have run, even if the parent is hidden. A missing template is reported and gives
  // null.
  Node* Load_GameObject_DirectSet(const std::string& name, Node* parent = nullptr);
  Node* Load_GameObject_DirectSet(E_PrefabName item, Node* parent = nullptr);
  // The lobby and the play screen ask for the banner first. The stage map is built once and then shown again.
  Node* Load_GameObject_DirectSet(E_ScenePrefab screen, Node* parent = nullptr);
  // The figure of the selected skin of that kind.
  Skeleton* Load_GameObject_DirectSet(E_SkinState kind, Node* parent = nullptr);
  // Builds the stage map and leaves it hidden.
  void InitialzeStageListObj();
  Node* GetLastGameObject() const { return lastLoadedGameObject; }

  // Each gives null for what does not exist.
  std::shared_ptr<Picture> Load_Texture2D(const std::string& name) const;
  std::shared_ptr<const platform::AudioClip> Load_AudioClip(const std::string& path) const;

  // Objects that were not created here are left alone.
  void Unload(Node* instance);
  void Unload(E_ScenePrefab screen);
  void Unload_AllGameObject();

  AssetBundles& Bundles() { return *bundles; }

  void OnDestroy() override { Unload_AllGameObject(); }

 private:
  struct Loaded {
    Handle<Node> object;
    std::string templateName;
  };

  void UnloadIf(const std::function<bool(const Loaded&)>& condition);

  Handle<Node> transLoaded;
  Handle<Node> lastLoadedGameObject;
  Handle<Node> stageListObj;
  std::vector<Loaded> loadedGameObject;
  std::unique_ptr<AssetBundles> bundles;
};

namespace detail {
template <class T>
T* PartOf(Node* instance) {
  if constexpr (std::same_as<T, Node>) {
    return instance;
  } else {
    return instance ? instance->Get<T>() : nullptr;
  }
}
}  // namespace detail

// These give the new object or, with a type, that component of its root; null if either is missing.
template <class T = Node>
T* LoadScreen(E_ScenePrefab screen, Node* parent = nullptr) {
  return detail::PartOf<T>(LoadManager::Instance().Load_GameObject_DirectSet(screen, parent));
}
// By E_PrefabName or by name.
template <class T = Node>
T* LoadItem(const auto& item, Node& parent) {
  return detail::PartOf<T>(LoadManager::Instance().Load_GameObject_DirectSet(item, &parent));
}

inline void UnloadObject(Node* instance) { LoadManager::Instance().Unload(instance); }
inline void UnloadObject(Node& instance) { UnloadObject(&instance); }

}  // namespace palvoro
