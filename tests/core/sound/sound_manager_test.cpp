/*
 * Checks which sounds start, go on or stay silent, using the two-second clips of the fixture.
 * IsSounding tells what is heard at the moment, and TakeRecordedSounds returns the starts since it
 * was last called and empties the journal. Leftover entries would therefore show up in the next
 * comparison.
 */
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
  // The last start was at 1.5 s, so the clip runs until 3.5 s: heard at 3 s, gone at 4 s.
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
  // It starts again at 3 s and 6 s, so the delay counts from the start of the clip and not from
  // its end. The second call above does not begin another series, which would double the entries.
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
  // The voice is off to begin with, lost has no file, and the other two are switched off.
  EXPECT_EQ(TakeRecordedSounds(), Ids{});

  Sound().SetIsPlayingBGM(true);
  Sound().SetIsPlayingSE(true);
  Sound().SetIsPlayingVoice(true);
  PlaySound("hello");
  // Music asked for while it was off starts with its switch; the effect that was held back is not
  // made up for.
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
  // The cleared stop forgets the track, so there is nothing to resume.
  Sound().PlaySound_BGM();
  EXPECT_FALSE(MusicPlays());
}

TEST_F(Sounds, QueuedCommandsRunInOrderInTheNextFrame) {
  using enum SoundManager::SoundEventType;
  Sound().PlaySound_ForLobby();
  std::thread([&sound = Sound()] {
    for (auto command : {StopBGM, PlayBGM, PauseBGM}) sound.AddEvent(command);
  }).join();
  // Commands from another thread wait for the next frame, so the music is untouched even after the
  // join.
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

// Nothing may read the journal for a whole run, as in the real game: it must then keep the latest, in order,
// and no more than its bound.
TEST_F(Sounds, AJournalThatNobodyReadsKeepsOnlyTheLatest) {
  TakeRecordedSounds();
  TakeRecordedEvents();
  // The count passes the bound several times and ends a little beyond a multiple of it.
  const size_t recorded = 5 * kMostJournalEntries + 3;
  for (size_t i = 0; i < recorded; ++i) {
    RecordSound(std::to_string(i));
    RecordAnalyticsEvent({.name = std::to_string(i), .params = {{"STAGE", "1"}}});
  }
  const Ids sounds = TakeRecordedSounds();
  const std::vector<AnalyticsRecord> events = TakeRecordedEvents();
  ASSERT_FALSE(sounds.empty());
  EXPECT_LE(sounds.size(), kMostJournalEntries);
  // Old entries may be dropped in bulk, but never so many that less than half the bound is left.
  EXPECT_GE(sounds.size(), kMostJournalEntries / 2);
  EXPECT_EQ(events.size(), sounds.size());
  for (size_t i = 0; i < sounds.size(); ++i) {
    const std::string expected = std::to_string(recorded - sounds.size() + i);
    EXPECT_EQ(sounds[i], expected);
    EXPECT_EQ(events[i].name, expected);
  }
  EXPECT_THAT(TakeRecordedSounds(), testing::IsEmpty()) << "taking them empties the journal";
}

}  // namespace
}  // namespace palvoro
