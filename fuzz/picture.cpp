// A picture from outside, PNG or JPEG, within the bounds that players' pictures are given.
#include "platform/graphics.h"
#include "support/fuzz_game.h"

using namespace palvoro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr platform::ImageBounds kBounds{.longestSide = 1024, .mostPixels = 1024 * 1024};
  if (auto image = platform::DecodeImage(fuzz::Text(data, size), kBounds))
    platform::ShrinkImage(std::move(*image), 64);
  return 0;
}
