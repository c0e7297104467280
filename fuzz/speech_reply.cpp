// The speech service's reply, and the synthesiser's output: the first byte says which, the rest is the
// reply's body or the sound itself.
#include "core/speech/speech_service.h"
#include "support/fuzz_game.h"

using namespace palvoro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartGame();
  if (size == 0) return 0;
  const std::string_view rest = fuzz::Text(data + 1, size - 1);
  data[0] % 2 == 0 ? DecodeSpeechReply(rest) : DecodeSpeech(std::string(rest));
  return 0;
}
