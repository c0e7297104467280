/*
 * Builds the prologue's tree: a dimmed logo screen, then the prologue component with its two scene
 * layers, both hidden and filled here, and last the title, which is handed that component as its
 * tutoStarter.
 */
#include "core/title/prologue_title.h"
#include "kit/kit.h"
#include "lobby/prologue/play_tuto_scene.h"

namespace palvoro {

void BuildPrologue(Node& root) {
  root.Add<Panel>();
  // What is left when the last scene has faded.
  kit::Dim(root, 1);
  kit::Image(root, "logo", {}, {520, 112});

  auto& prologue = root.AddChild("Prologue").Add<KXPlayTutoScene>();
  prologue.tutoScenesParent = kit::Hidden(kit::Layer(prologue, "PictureScenes").GetNode());
  BuildPictureScenes(prologue, *prologue.tutoScenesParent);
  prologue.playTutoSceneParent = kit::Hidden(kit::Layer(prologue, "SpellingScenes").GetNode());
  BuildSpellingScenes(prologue, *prologue.playTutoSceneParent);
  root.Add<QFTitle>().tutoStarter = prologue;
}

}  // namespace palvoro
