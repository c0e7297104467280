// The clock service's reply: the date its server gives.
#include "platform/http.h"
#include "support/fuzz_game.h"

using namespace palvoro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::ParseHttpDate(fuzz::Text(data, size));
  return 0;
}
