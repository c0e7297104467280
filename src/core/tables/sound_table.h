// The sounds that SoundManager loads, and how each is played.
#pragma once

#include "core/data/record.h"
#include "core/tables/sheet.h"

namespace palvoro {

namespace DataTable::Sound::SoundDataTable {
struct SoundData {
  RECORD;
  std::string FIELD(soundIdx);
  std::string FIELD(filename);  // without folder or extension
  std::string FIELD(category);  // "BGM", "VC" for a voice, anything else for an effect
  int FIELD(roop);              // above 0: it repeats
  int FIELD(roop_dealy_min);    // seconds between repeats
  int FIELD(roop_dealy_max);
  float FIELD(volume);
};
}  // namespace DataTable::Sound::SoundDataTable
using SoundRow = DataTable::Sound::SoundDataTable::SoundData;

class DT_KX_Sound {
 public:
  static const CustomList<SoundRow>& GetAllSoundData();

  void Read(const TableFolder& files);

 private:
  Sheet<SoundRow> sounds;
};

}  // namespace palvoro
