// Where the game is wired up: the two scenes, the managers and the list of templates.
#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

namespace palvoro {

class Node;

// Plugs the game into a running engine and enters the title scene.
void StartGame();
// The pictures of the game's first frame, to be decoded while the display starts (`PicturesAhead`). The first
// is the backdrop, which the window can show before that frame.
std::vector<std::string> FirstPictures();
// The window's pixels to an interface unit that the game will lay itself out by on a picture of this size in
// pixels; 0 if it has none.
float PixelsPerUnitOn(Vec2 picture);

// The two halves of a start, for tests that do without the title: the scenes and the engine's hooks, and the
// template that carries every manager. The tables must be loaded before the template is created.
void InstallGame();
void BuildGameManager(Node& root);

}  // namespace palvoro
