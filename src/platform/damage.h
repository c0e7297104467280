// Which parts of the picture a new frame changes. A window paints only those again and keeps the rest of
// what it showed, so a screen on which a cloud drifts costs the size of the cloud and not of the screen.
#pragma once

#include <vector>

#include "platform/graphics.h"

namespace palvoro::platform {

// Boxes in whole pixels, within `picture`, outside which `after` paints each pixel exactly as `before` did:
// there the two frames lay the same quads over it in the same order. They may overlap. Quads that came, went,
// moved or changed colour, texture or clip are found by matching the two lists in order, so a change at the
// back and one at the front do not make all that lies between them count as changed.
std::vector<Rect> ChangedAreas(const DrawList& before, const DrawList& after, const Rect& picture);

}  // namespace palvoro::platform
