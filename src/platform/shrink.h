// Pictures made smaller on the processor, for those that are drawn smaller than they were made.
#pragma once

#include "platform/graphics.h"

namespace palvoro::platform {

// Each pixel of the result is the average of the part of the picture that it covers, so that nothing flickers
// or aliases, as a fine pattern would when sampled at fewer points. Premultiplied pixels stay premultiplied.
// A size that is not smaller in both directions, or is empty, gives the picture back as it is.
Image ShrinkImage(Image image, int width, int height);

}  // namespace palvoro::platform
