#include "lobby/prologue/play_tuto_scene.h"

#include "core/title/prologue_title.h"

namespace palvoro {

void KXPlayTutoScene::StartTutorial() {
  // TODO
  SendGameEvent(GameEventType::Tutorial_End);
}

void KXPlayTutoScene::HandleGameEvent(GameEvent&) {
  // TODO
}

void BuildPrologue(Node& root) {
  // TODO
  auto& prologue = root.AddChild("Prologue").Add<KXPlayTutoScene>();
  prologue.tutoScenesParent = prologue.GetNode().AddChild("PictureScenes");
  prologue.playTutoSceneParent = prologue.GetNode().AddChild("SpellingScenes");
  root.Add<QFTitle>().tutoStarter = prologue;
}

}  // namespace palvoro
