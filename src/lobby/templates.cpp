#include "lobby/templates.h"

#include "lobby/prologue/play_tuto_scene.h"

namespace palvoro {

void RegisterLobbyTemplates(TemplateRegistry& registry) {
  registry.Add(E_ScenePrefab::QF_1000_0_Title, BuildPrologue);
}

}  // namespace palvoro
