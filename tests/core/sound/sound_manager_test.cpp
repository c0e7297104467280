#include <thread>

#include "core/game/journal.h"
#include "core/sound/sound_fixture.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

using Sounds = SoundFixture;
using Ids = std::vector<std::string>;

TEST_F(Sounds, AnEffectRestartsOnItsChannel) {
  PlaySound("tick");
  Wait(1.5);
  for (int i = 0; i < 10; ++i) PlaySound("tick");
  PlaySound("hum");
  EXPECT_TRUE(Sound().IsSounding("hum")) << "the other channels are still free";
  Wait(1.5);
  EXPECT_TRUE(Sound().IsSounding("tick"));
  Wait(1);
  EXPECT_FALSE(Sound().IsSounding("tick"));
  EXPECT_TRUE(Sound().IsSounding("hum"));
}

TEST_F(Sounds, ARepeatingEffectComesBackUntilItIsStopped) {
  PlaySound("bark");
  PlaySound("bark");
  TakeRecordedSounds();
  Wait(6.5);
  EXPECT_EQ(TakeRecordedSounds(), (Ids{"bark", "bark"}));

  Sound().PlaySound_ForLobby();
  Sound().StopSound_SE();
  Wait(4);
  EXPECT_EQ(TakeRecordedSounds(), Ids{"BGM_lobby_1"});
  EXPECT_TRUE(MusicPlays());
}

TEST_F(Sounds, TheSwitchesHoldSoundsBack) {
  PlaySound("hello");
  PlaySound("lost");
  Sound().SetIsPlayingSE(false);
  PlaySound("tick");
  Sound().SetIsPlayingBGM(false);
  Sound().PlaySound_ForLobby();
  EXPECT_EQ(TakeRecordedSounds(), Ids{});

  Sound().SetIsPlayingBGM(true);
  Sound().SetIsPlayingSE(true);
  Sound().SetIsPlayingVoice(true);
  PlaySound("hello");
  EXPECT_EQ(TakeRecordedSounds(), (Ids{"BGM_lobby_1", "hello"}));
}

TEST_F(Sounds, MusicResumesUnlessItWasCleared) {
  Sound().PlaySound_ForLobby();
  Sound().PauseSound_BGM();
  EXPECT_FALSE(MusicPlays());
  Sound().PlaySound_ForLobby();
  EXPECT_TRUE(MusicPlays());
  EXPECT_EQ(TakeRecordedSounds().size(), 1u) << "it went on instead of starting again";

  Sound().StopSound_BGM(true);
  Sound().PlaySound_BGM();
  EXPECT_FALSE(MusicPlays());
}

TEST_F(Sounds, QueuedCommandsRunInOrderInTheNextFrame) {
  using enum SoundManager::SoundEventType;
  Sound().PlaySound_ForLobby();
  std::thread([&sound = Sound()] {
    for (auto command : {StopBGM, PlayBGM, PauseBGM}) sound.AddEvent(command);
  }).join();
  EXPECT_TRUE(MusicPlays());
  RunFrames();
  EXPECT_FALSE(MusicPlays());
}

TEST_F(Sounds, StagesTakeTurnsWithTheirMusic) {
  for (const auto& [stage, music] : {std::pair{12, "BGM_gameplay_2"}, {13, "BGM_gameplay_3"}}) {
    Logic().SetStage(stage);
    Sound().PlaySound_ForInGame();
    EXPECT_EQ(TakeRecordedSounds(), Ids{music});
  }
}

}  // namespace
}  // namespace palvoro
