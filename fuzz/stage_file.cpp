// A stage's word file, read into the rows of its words.
#include "puzzle/stage/stage_file.h"
#include "support/fuzz_game.h"

using namespace palvoro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartGame();
  ParseStageFile("1StageFile", fuzz::Text(data, size), 3);
  return 0;
}
