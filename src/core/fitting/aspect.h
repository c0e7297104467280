// The classes of screen shape that the layouts tell apart, and the arithmetic that sorts a screen into one.
#pragma once

#include <optional>

#include "engine/base/enum.h"
#include "platform/geometry.h"

namespace palvoro {

NAMED_ENUM(E_QFResolution, None, AspectRatio_16vs9, AspectRatio_4vs3, AspectRatio_16vs10, AspectRatio_18_5vs9,
           AspectRatio_18vs9, AspectRatio_19_5vs9, AspectRatio_21_9vs9, MAX);

// The screen's shape in small whole numbers: 1080 by 1920 gives 9 by 16.
Vec2 GetAspectRatio(int width, int height);
// A screen wider than 3:4 counts as 16:9.
E_QFResolution AspectClassOf(int width, int height);
// How many units high the interface is on such a screen; nothing for None and MAX.
std::optional<int> UiHeightOf(E_QFResolution aspect);

}  // namespace palvoro
