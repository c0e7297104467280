// Loading, the effects and the switches.
#include "core/sound/sound_manager.h"

#include "core/common.h"
#include "core/game/journal.h"
#include "core/game_log.h"
#include "core/loading/load_manager.h"
#include "core/speech/text_to_speech.h"
#include "core/tables/sound_table.h"
#include "core/util/util.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/log.h"

namespace palvoro {
namespace {

bool IsBGM(const SoundRow& row) { return row.category == "BGM"; }
bool IsVoice(const SoundRow& row) { return row.category == "VC"; }

}  // namespace

void PlaySound(const std::string& id) {
  if (SoundManager::Exists()) SoundManager::Instance().PlaySound(id);
}

// True even after the sound has ended, as soundInfo stays; IsSounding therefore asks the channel
// as well.
bool SoundManager::QFAudioSource::Check(const std::string& id) const {
  return soundInfo && soundInfo->tableData->soundIdx == id;
}

void SoundManager::QFAudioSource::Play(bool loop) {
  audioSource->Play(soundInfo->audioClip, soundInfo->tableData->volume, loop);
  RecordSound(soundInfo->tableData->soundIdx);
}

void SoundManager::QFAudioSource::Stop() {
  audioSource->Stop();
  // Repeat loops for ever, so with only the audio stopped the sound would start again after its
  // delay.
  std::exchange(repeat, {}).Stop();
}

Routine SoundManager::LoadSounds() {
  co_await NextFrame();
  for (const SoundRow* row : DT_KX_Sound::GetAllSoundData()) LoadSound(*row);
}

void SoundManager::LoadSound(const SoundRow& row) {
  if (row.filename.empty())
    return QFLogError("사운드에 대한 파일 이름이 정의되어 있지 않습니다. ID : " + row.soundIdx);
  if (soundInfoDic.contains(row.soundIdx))
    return QFLogError("사운드 테이블의 ID값이 중복되었습니다. ID : " + row.soundIdx);

  const char* folder = IsBGM(row) ? QFCommon::PATH_SOUND_BGM : QFCommon::PATH_SOUND_SE;
  const auto clip = LoadManager::Instance().Load_AudioClip(folder + row.filename);
  if (!clip) return QFLogError("경로에 사운드 파일이 없습니다. 파일 이름 : " + row.filename);
  soundInfoDic[row.soundIdx] = {&row, clip};
  // Rows that fail return earlier, so there is one channel for each loaded sound. LoadSounds adds
  // them without a pause in between, and before that PlaySound finds nothing to play; if this
  // vector grew later, the pointer that Repeat holds could dangle.
  audioSourceList.push_back({Device().audio->CreateChannel()});
}

void SoundManager::PlaySound(const std::string& id) {
  const auto found = soundInfoDic.find(id);
  if (found == soundInfoDic.end()) {
    QFLogError("사운드 아이디 정보가 없습니다. ID : " + id);
    // Until LoadSounds has run, no id can be found, which says nothing about the table.
    if (!soundInfoDic.empty()) ReportMissing("sound", id);
    return;
  }
  const QFSoundInfo& sound = found->second;
  if (IsBGM(*sound.tableData)) return PlayMusic(sound);
  // Voice lines need two switches on: their own and, below, that of the effects.
  if (IsVoice(*sound.tableData) && !IsPlayingVoice()) return;
  if (IsPlayingSE()) PlayEffect(sound);
}

void SoundManager::PlayEffect(const QFSoundInfo& sound) {
  // Skips the music's channel. The list cannot be empty here, as PlaySound has found a loaded
  // sound.
  const auto channels = std::span(audioSourceList).subspan(1);
  // A sound takes back the channel it last had, even while that still plays, so it does not
  // overlap itself.
  auto channel = std::ranges::find(channels, &sound, &QFAudioSource::soundInfo);
  if (channel == channels.end()) channel = std::ranges::find_if(channels, &QFAudioSource::IsReady);
  if (channel == channels.end()) return QFLogError("사용 가능한 AudioSource가 없습니다.");

  channel->Stop();
  channel->soundInfo = &sound;
  const SoundRow& row = *sound.tableData;
  // With roop 1 and delays of 2 and 5, the sound starts anew at random intervals between the two.
  // With roop 1 and a longest delay of 0, the channel loops it; with roop 0 it plays once.
  if (row.roop > 0 && row.roop_dealy_max > 0)
    channel->repeat = StartRoutine(Repeat(&*channel));
  else
    channel->Play(row.roop > 0 && row.roop_dealy_max == 0);
}

Routine SoundManager::Repeat(QFAudioSource* channel) {
  const SoundRow& row = *channel->soundInfo->tableData;
  for (;;) {
    channel->Play(false);
    // The wait counts from the start of the sound, not from its end.
    co_await RealSeconds(Rng().Range(row.roop_dealy_min, row.roop_dealy_max));
  }
}

void SoundManager::StopSound(const std::string& id) {
  if (id.empty()) return QFLogError("중지할 사운드 아이디를 지정해주세요.");
  for (QFAudioSource& channel : audioSourceList)
    if (channel.Check(id)) channel.Stop();
}

void SoundManager::StopSound_SE() {
  for (QFAudioSource& channel : audioSourceList)
    if (&channel != MusicChannel()) channel.Stop();
}

void SoundManager::StopSound_ALL() {
  if (KXTextToSpeech::Exists()) KXTextToSpeech::Instance().Stop();
  StopSound_BGM(false);
  StopSound_SE();
}

bool SoundManager::IsSounding(const std::string& id) const {
  return std::ranges::any_of(audioSourceList, [&](const QFAudioSource& channel) {
    return channel.Check(id) && channel.audioSource->IsPlaying();
  });
}

bool SoundManager::IsPlayingBGM() const {
  return QFUtil::GetPlayerPrefs_Boolean(E_PlayerPrefsKeys::BGM_Status, true);
}

bool SoundManager::IsPlayingSE() const {
  return QFUtil::GetPlayerPrefs_Boolean(E_PlayerPrefsKeys::SE_Status, true);
}

bool SoundManager::IsPlayingVoice() const {
  return QFUtil::GetPlayerPrefs_Boolean(E_PlayerPrefsKeys::VOICE_Status, false);
}

// Switching off keeps the current music, so that switching on can start it again. An id that is
// not empty means that PlayMusic has run, so the channel exists and has its soundInfo.
void SoundManager::SetIsPlayingBGM(bool on) {
  QFUtil::SetPlayerPrefs(E_PlayerPrefsKeys::BGM_Status, on);
  if (!on)
    StopSound_BGM(false);
  else if (!currentBGMSoundID.empty())
    MusicChannel()->Play(true);
}

// The switch is read when a sound is about to start; an effect that already plays or repeats goes
// on.
void SoundManager::SetIsPlayingSE(bool on) { QFUtil::SetPlayerPrefs(E_PlayerPrefsKeys::SE_Status, on); }

void SoundManager::SetIsPlayingVoice(bool on) { QFUtil::SetPlayerPrefs(E_PlayerPrefsKeys::VOICE_Status, on); }

}  // namespace palvoro
