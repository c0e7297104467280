/*
 * Reads the sound rows without a check for duplicates, and hands them out in file order.
 */
#include "core/tables/sound_table.h"

#include "core/tables/loaded_table.h"

namespace palvoro {

void DT_KX_Sound::Read(const TableFolder& files) { sounds = files.ReadSheet<SoundRow>("sound"); }

const CustomList<SoundRow>& DT_KX_Sound::GetAllSoundData() { return Loaded<DT_KX_Sound>().sounds.All(); }

}  // namespace palvoro
