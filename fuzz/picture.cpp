// A picture from outside, PNG or JPEG, within the bounds that players' pictures are given.
#include <SDL_error.h>

#include "platform/graphics.h"
#include "support/fuzz_game.h"

using namespace palvoro;

// The library keeps a buffer for its errors on each thread that has one, until the thread ends; made here, before
// the first input, it is not taken for the leak of one.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SDL_SetError("none");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr platform::ImageBounds kBounds{.longestSide = 1024, .mostPixels = 1024 * 1024};
  if (auto image = platform::DecodeImage(fuzz::Text(data, size), kBounds))
    platform::ShrinkImage(std::move(*image), 64);
  return 0;
}
