/*
 * Builds objects from named templates and keeps a record of them, so that it can destroy them
 * later. The loading calls for items, screens and skins turn their argument into a template name
 * and end in the overload that takes a name; the stage map alone is kept and shown again. The
 * Unload calls all go through UnloadIf, which touches only objects on record. Sounds come from a
 * downloaded bundle first and from the built-in files otherwise.
 */
#include "core/loading/load_manager.h"

#include "core/loading/asset_bundles.h"
#include "engine/anim/skeleton.h"
#include "engine/draw/picture.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "lobby/stage_map/stage_list.h"
#include "platform/device.h"
#include "platform/log.h"
#include "player/user_data_manager.h"
#include "services/ads/ad_manager.h"

namespace palvoro {

// Constructor and destructor are defined here because the header only declares AssetBundles, and
// unique_ptr needs the complete type to delete it.
LoadManager::LoadManager() : bundles(std::make_unique<AssetBundles>()) {}

LoadManager::~LoadManager() = default;

void LoadManager::Init() {
  // Each load by name calls this, so it has to be harmless when the holder is already there.
  if (transLoaded) return;
  transLoaded = GetNode().AddChild("Loaded");
  transLoaded->SetActive(false);
}

Node* LoadManager::Load_GameObject_DirectSet(const std::string& name, Node* parent) {
  const Builder* build = PrefabList.Find(name);
  if (!build) {
    LogDebug("<color=#FF0000>[ZNLOG]</color> 새로운 오브젝트 로드를 실패했습니다. " + name);
    ReportMissing("template", name);
    return nullptr;
  }

  // Built in the hidden holder, so that it is on record and in place before its creation callbacks run.
  Init();
  Node& instance = transLoaded->Instantiate(name, *build);
  // Whatever position and scale the builder left on the root is overridden here.
  instance.position = {};
  instance.SetScale(1);
  // Entries whose object was destroyed elsewhere are dropped on each load, which keeps the record
  // from growing without end.
  std::erase_if(loadedGameObject, [](const Loaded& entry) { return !entry.object; });
  loadedGameObject.push_back({instance, name});

  // Under a hidden parent the creation callbacks would not run yet, so the instance first goes to
  // the main camera and from there to its parent.
  if (!parent || !parent->ActiveInHierarchy()) instance.SetParentKeepingLocal(MainCamera());
  if (parent) instance.SetParentKeepingLocal(*parent);
  lastLoadedGameObject = instance;
  return &instance;
}

Node* LoadManager::Load_GameObject_DirectSet(E_PrefabName item, Node* parent) {
  return Load_GameObject_DirectSet(Description(item), parent);
}

Node* LoadManager::Load_GameObject_DirectSet(E_ScenePrefab screen, Node* parent) {
  using enum E_ScenePrefab;
  // The parent is ignored for the stage map, which stays where it was first built, under the main
  // camera.
  if (screen == QF_3001_3_StageList) {
    if (!stageListObj || stageListObj->IsDestroyed()) InitialzeStageListObj();
    if (stageListObj) stageListObj->SetActive(true);
    return stageListObj;
  }
  // The banner is requested only if an ADManager exists.
  if ((screen == QF_3000_0_Lobby || screen == QF_3001_0_MainGame) && ADManager::Exists())
    ADManager::Instance().RequestBanner();
  return Load_GameObject_DirectSet(Description(screen), parent);
}

Skeleton* LoadManager::Load_GameObject_DirectSet(E_SkinState kind, Node* parent) {
  const Node* figure = Load_GameObject_DirectSet(Player().GetSelectedSpineName(kind), parent);
  // Hidden children are searched too, so a figure that starts inactive is still found.
  return figure ? figure->GetInChildren<Skeleton>(Inactive::Include) : nullptr;
}

void LoadManager::InitialzeStageListObj() {
  // Goes by name on purpose: the overload for screens would call this method again, without end,
  // as no stage map exists yet.
  stageListObj = Load_GameObject_DirectSet(Description(E_ScenePrefab::QF_3001_3_StageList));
  if (auto* stageList = detail::PartOf<QFStageList>(stageListObj)) {
    stageList->InitializeSlot();
    stageList->DestroyUI();
  }
}

PictureRef LoadManager::Load_Texture2D(const std::string& name) const { return FindPicture(name); }

std::shared_ptr<const platform::AudioClip> LoadManager::Load_AudioClip(const std::string& path) const {
  // A downloaded clip takes precedence over the built-in .ogg file of the same path.
  if (const std::string* downloaded = bundles->Find(path, E_AssetBundleType::Sound))
    return platform::AudioClipFromBytes(*downloaded);
  return platform::LoadAudioClip(Device().paths.assets / (path + ".ogg"));
}

void LoadManager::Unload(Node* instance) {
  UnloadIf([instance](const Loaded& entry) { return entry.object == instance; });
}

void LoadManager::Unload(E_ScenePrefab screen) {
  UnloadIf([name = Description(screen)](const Loaded& entry) { return entry.templateName == name; });
}

void LoadManager::Unload_AllGameObject() {
  UnloadIf([](const Loaded&) { return true; });
}

// Matching entries leave the record first, and their objects are destroyed only afterwards.
// Destroying may run code that calls Unload again, which would otherwise change the list while it
// is being walked; an object already off the record is simply not found.
void LoadManager::UnloadIf(const std::function<bool(const Loaded&)>& condition) {
  std::vector<Node*> unwanted;
  std::erase_if(loadedGameObject, [&](const Loaded& entry) {
    if (!entry.object || !condition(entry)) return false;
    unwanted.push_back(entry.object);
    return true;
  });
  for (Node* object : unwanted) object->Destroy();
}

}  // namespace palvoro
