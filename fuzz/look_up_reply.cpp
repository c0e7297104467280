// The word look-up's reply, turned into the text of a dictionary page.
#include "play/dictionary/word_look_up.h"
#include "support/fuzz_game.h"

using namespace palvoro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DecodeDefinitions(fuzz::Text(data, size), "word");
  return 0;
}
