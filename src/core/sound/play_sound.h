// Plays a sound: all that most code needs of SoundManager.
#pragma once

#include <string>

#include "core/sound/sound_ids.h"

namespace palvoro {

void PlaySound(const std::string& id);
inline void PlaySound(E_SESound sound) { PlaySound(EnumName(sound)); }
inline void PlaySound(E_TileSound sound) { PlaySound(EnumName(sound)); }
inline void PlaySound(E_BGMSound music) { PlaySound(EnumName(music)); }

// The sound of a button, SE_all_9.
inline void PlayClick() { PlaySound(E_SESound::SE_all_9); }

}  // namespace palvoro
