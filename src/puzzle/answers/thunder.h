// The thunder hint, which follows an advertisement and reveals several letters for nothing.
#pragma once

#include "engine/base/random.h"
#include "player/shared_data_manager.h"

namespace palvoro {

// Fewer in Korean, where a letter is a whole syllable.
inline int DrawThunderLetterCount() {
  return PuzzleLanguage() == E_PuzzleLanguage::Korean ? Rng().Range(2, 4) : Rng().Range(3, 6);
}

}  // namespace palvoro
