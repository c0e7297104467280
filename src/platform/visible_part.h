// The part of a textured quad that can paint anything. Much of the game's art is clear towards its edges (a
// figure's limbs, a bubble's tail), and a software renderer pays for every pixel of a quad, clear or not, so
// quads are cut down to the part of their picture that holds something before they are drawn.
#pragma once

#include <span>

#include "platform/graphics.h"

namespace palvoro::platform {

// The smallest box, from 0 to 1 across the picture as a texture's coordinates are, outside which every byte
// of every pixel is zero (with premultiplied alpha, a pixel that paints nothing, nor adds light). Empty for a
// picture that is clear all over.
Rect PaintedPart(const Image& image);

// Cuts the quad, whose picture of `textureSize` texels holds something only within `painted`, down to what
// draws that part, with a margin wide enough for the smoothing filter and the smaller copies at the scale the
// quad is drawn at, so that it paints each pixel as the whole quad did. A quad that draws none of it
// collapses to a point and paints nothing. A quad that is not a parallelogram laying an upright box of the
// picture out in one colour is left as it is, as its pixels might not be the same once cut.
void CutToPaintedPart(std::span<Vertex, 4> quad, const Rect& painted, Vec2 textureSize);

}  // namespace palvoro::platform
