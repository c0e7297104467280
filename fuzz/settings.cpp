// The settings file that an installation or a player writes. A bad one must be refused with its key named,
// and nothing else.
#include "platform/settings.h"
#include "platform/error.h"
#include "support/fuzz_game.h"

using namespace palvoro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::Settings settings;
  try {
    settings.Overlay(fuzz::Text(data, size), "settings.json");
  } catch (const platform::DeviceError&) {
  }
  return 0;
}
