// Scenes. Each has an interface root, scaled to the logical screen, and under it the object tagged
// "MainCamera" at the screen's centre, which the scene's builder fills.
#pragma once

#include "engine/scene/node.h"

namespace palvoro {

inline constexpr std::string_view kMainCameraTag = "MainCamera";

// A scene change under way. It stays at a progress of 0.9 until activation is allowed.
struct SceneLoad {
  static constexpr float kReady = 0.9f;

  bool Done() const { return progress >= 1; }

  std::string name;
  bool allowActivation = true;
  float progress = 0;
};

void RegisterScene(std::string name, Builder build);
// Replaces the current scene at once. For the first scene; from inside a frame use LoadSceneAsync.
void LoadScene(const std::string& name);
std::shared_ptr<SceneLoad> LoadSceneAsync(std::string name, bool allowActivation = true);
// Empty until a scene is loaded. The root and the camera exist even then.
const std::string& CurrentSceneName();
Node& UiRoot();
Node& MainCamera();

}  // namespace palvoro
