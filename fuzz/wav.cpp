// A sound file's header, WAV or Ogg, read for the sound's format and length.
#include "platform/audio.h"
#include "support/fuzz_game.h"

using namespace palvoro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Text(data, size);
  platform::ReadWavFormat(bytes);
  platform::AudioClipFromBytes(std::string(bytes));
  return 0;
}
