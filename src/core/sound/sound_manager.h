// Plays the music, the effects and the voice lines, by their ids in the sound table. There are as many
// channels as sounds; the first is the music's, and an effect that plays again restarts on the channel it
// had.
#pragma once

#include <map>
#include <mutex>

#include "core/sound/play_sound.h"
#include "engine/scene/node.h"
#include "engine/scene/singleton.h"
#include "platform/audio.h"

namespace palvoro {

namespace DataTable::Sound::SoundDataTable {
struct SoundData;
}

class SoundManager : public Component, public Singleton<SoundManager> {
 public:
  enum class SoundEventType { PauseBGM, PlayBGM, StopBGM };

  E_BGMSound curBgmSound = E_BGMSound::None;

  // Music becomes the current music even while it is switched off.
  void PlaySound(const std::string& id);
  void StopSound(const std::string& id);
  void StopSound_SE();
  // Speech too. The music stays current.
  void StopSound_ALL();

  // Goes on with the current music, unless it is switched off or someone is speaking.
  void PlaySound_BGM();
  void PauseSound_BGM();
  // With `clear` there is no current music afterwards.
  void StopSound_BGM(bool clear);
  void PlaySound_ForInGame();
  void PlaySound_ForLobby();

  // Queues a command for the next frame. The only operation that another thread may call.
  void AddEvent(SoundEventType event);

  // The player's three switches.
  bool IsPlayingBGM() const;
  bool IsPlayingSE() const;
  bool IsPlayingVoice() const;
  void SetIsPlayingBGM(bool on);
  void SetIsPlayingSE(bool on);
  void SetIsPlayingVoice(bool on);

  // Whether this sound can be heard at the moment.
  bool IsSounding(const std::string& id) const;

  void OnStart() override { StartRoutine(LoadSounds()); }

 private:
  using Row = DataTable::Sound::SoundDataTable::SoundData;

  struct QFSoundInfo {
    const Row* tableData;
    std::shared_ptr<const platform::AudioClip> audioClip;
  };
  struct QFAudioSource {
    bool IsReady() const { return !audioSource->IsPlaying() && !repeat.Running(); }
    bool Check(const std::string& id) const;
    void Play(bool loop);
    void Stop();

    std::unique_ptr<platform::AudioChannel> audioSource;
    const QFSoundInfo* soundInfo = nullptr;  // stays after the sound has ended
    RoutineHandle repeat;
  };

  void OnFrame() override;
  Routine LoadSounds();
  void LoadSound(const Row& row);
  void PlayMusic(const QFSoundInfo& sound);
  void PlayEffect(const QFSoundInfo& sound);
  Routine Repeat(QFAudioSource* channel);
  // Null when no sound could be loaded.
  QFAudioSource* MusicChannel() { return audioSourceList.empty() ? nullptr : &audioSourceList.front(); }

  std::map<std::string, QFSoundInfo> soundInfoDic;
  std::vector<QFAudioSource> audioSourceList;
  std::string currentBGMSoundID;

  std::mutex eventLock;
  std::vector<SoundEventType> soundEventList;
};

}  // namespace palvoro
