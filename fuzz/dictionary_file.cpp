// The built-in dictionary's file, searched for a word as the look-up does.
#include <filesystem>

#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/files.h"
#include "services/local/local_dictionary.h"
#include "support/fuzz_game.h"

using namespace palvoro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartGame();
  static const std::filesystem::path file = Device().paths.data / "dictionary.tsv";
  platform::WriteFile(file, fuzz::Text(data, size));
  for (const char* word : {"cat", "a", "zzz"}) FindInDictionary(file, word, "en");
  return 0;
}
