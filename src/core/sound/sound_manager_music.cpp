// The music: which piece plays, and pausing and resuming it.
#include "core/sound/sound_manager.h"

#include "core/speech/text_to_speech.h"
#include "core/tables/sound_table.h"
#include "engine/base/random.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {

void SoundManager::PlayMusic(const QFSoundInfo& sound) {
  currentBGMSoundID = sound.tableData->soundIdx;
  // Music that the enum does not name gives None here, but the id kept above still lets it be
  // resumed.
  curBgmSound = ParseEnum<E_BGMSound>(currentBGMSoundID).value_or(E_BGMSound::None);
  MusicChannel()->Stop();
  MusicChannel()->soundInfo = &sound;
  if (IsPlayingBGM()) MusicChannel()->Play(true);
}

void SoundManager::PlaySound_BGM() {
  if (currentBGMSoundID.empty() || !IsPlayingBGM()) return;
  if (KXTextToSpeech::Exists() && KXTextToSpeech::Instance().isDialogPlaying()) return;
  QFAudioSource& music = *MusicChannel();
  // Paused music goes on from where it was, stopped music starts anew, and music that is playing
  // is left alone.
  if (music.audioSource->IsPaused())
    music.audioSource->Resume();
  else if (!music.audioSource->IsPlaying())
    music.Play(true);
}

void SoundManager::PauseSound_BGM() {
  if (QFAudioSource* music = MusicChannel(); music && music->audioSource->IsPlaying())
    music->audioSource->Pause();
}

void SoundManager::StopSound_BGM(bool clear) {
  if (QFAudioSource* music = MusicChannel()) music->Stop();
  // Without `clear`, PlaySound_BGM and SetIsPlayingBGM can start the same music again.
  if (!clear) return;
  curBgmSound = E_BGMSound::None;
  currentBGMSoundID.clear();
}

void SoundManager::PlaySound_ForInGame() {
  StopSound_BGM(true);
  const LogicManager& logic = LogicManager::Instance();
  // Stage 4 gets BGM_gameplay_2 and stage 5 gets BGM_gameplay_3; daily puzzles and story mode draw
  // a number instead.
  const int turn = logic.DailyPuzzle() || logic.StoryMode ? Rng().Range(0, 2) : logic.CurStage();
  PlaySound(EnumName(turn % 2 == 0 ? E_BGMSound::BGM_gameplay_2 : E_BGMSound::BGM_gameplay_3));
}

void SoundManager::PlaySound_ForLobby() {
  if (curBgmSound == E_BGMSound::BGM_lobby_1) return PlaySound_BGM();
  StopSound_BGM(false);
  PlaySound(EnumName(E_BGMSound::BGM_lobby_1));
}

void SoundManager::AddEvent(SoundEventType event) {
  const std::scoped_lock lock(eventLock);
  soundEventList.push_back(event);
}

void SoundManager::OnFrame() {
  std::vector<SoundEventType> events;
  {
    // Held for the swap alone. The commands run unlocked, so other threads need not wait for them,
    // and an event added meanwhile is handled in the next frame.
    const std::scoped_lock lock(eventLock);
    events.swap(soundEventList);
  }
  for (SoundEventType event : events) {
    switch (event) {
      case SoundEventType::StopBGM: StopSound_BGM(false); break;
      case SoundEventType::PlayBGM: PlaySound_BGM(); break;
      case SoundEventType::PauseBGM:
        // The dialogue has to end first, since PlayDialogList would start the music again after
        // its last line.
        if (KXTextToSpeech::Exists()) KXTextToSpeech::Instance().Stop();
        PauseSound_BGM();
        break;
    }
  }
}

}  // namespace palvoro
