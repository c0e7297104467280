// A game whose sounds are a handful of silent clips, each two seconds long.
#pragma once

#include "core/sound/sound_manager.h"
#include "core/tables/table_manager.h"
#include "support/game_fixture.h"

namespace palvoro {

class SoundFixture : public GameFixture {
 protected:
  // The folder is exchanged in the constructor because it runs before SetUp. Everything but Sound
  // is linked, so the files written below land in the temporary folder and not in the real assets.
  SoundFixture() {
    const auto assets = NewTempFolder();
    for (const auto& entry : std::filesystem::directory_iterator(device.paths.assets))
      if (entry.path().filename() != "Sound")
        std::filesystem::create_symlink(entry, assets / entry.path().filename());
    device.paths.assets = assets;

    // Two seconds of two-byte samples at 8000 a second, in one channel.
    const auto silence = platform::AudioClipFromPcm(std::string(2 * 2 * 8000, '\0'), 8000);
    platform::WriteFile(assets / "Sound/BGM/clip.ogg", silence->bytes);
    platform::WriteFile(assets / "Sound/SE/clip.ogg", silence->bytes);
    // The rows differ in what the tests need: hum repeats without a gap, bark with a fixed delay
    // of 3 because least and most are equal, hello is a voice, and lost names a file that does not
    // exist.
    platform::WriteFile(assets / "Sound/DT_KX_Sound.sound.tsv",
                        "soundIdx\tfilename\tcategory\troop\troop_dealy_min\troop_dealy_max\n"
                        "BGM_lobby_1\tclip\tBGM\t0\t0\t0\n"
                        "BGM_gameplay_2\tclip\tBGM\t0\t0\t0\n"
                        "BGM_gameplay_3\tclip\tBGM\t0\t0\t0\n"
                        "tick\tclip\tSE\t0\t0\t0\n"
                        "hum\tclip\tSE\t1\t0\t0\n"
                        "bark\tclip\tSE\t1\t3\t3\n"
                        "hello\tclip\tVC\t0\t0\t0\n"
                        "lost\tnowhere\tSE\t0\t0\t0\n");
    // An empty result means the table loaded without an error.
    EXPECT_EQ(TableManager::Load(ScriptableList::DT_KX_Sound, assets / "Sound"), std::nullopt);
  }

  static SoundManager& Sound() { return SoundManager::Instance(); }
  static bool MusicPlays() { return Sound().IsSounding("BGM_lobby_1"); }
};

}  // namespace palvoro
