/*
 * Speaks a list of lines in turn with the music paused: for each line a routine requests the
 * speech, waits for it, plays it and waits until it is over. There is one routine and one channel,
 * so a new list cuts off the one before it. A failed request ends the whole list.
 */
#include "core/speech/text_to_speech.h"

#include "core/popup/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/speech/speech_service.h"
#include "engine/runtime.h"
#include "platform/device.h"

namespace palvoro {
namespace {

constexpr Voice kDevoz{"en-US-Wavenet-D", 0.0, "en-us+m3"};
constexpr Voice kZuzuvu{"en-US-Wavenet-F", 1.2, "en-us+f3"};
constexpr float kSecondsBetweenLines = 1;

}  // namespace

void KXTextToSpeech::OnCreate() { audioSource = Device().audio->CreateChannel(); }

void KXTextToSpeech::SynthesizeDialogs(std::vector<DialogText> lines) {
  Stop();
  dialogPlayCoroutine = StartRoutine(PlayDialogList(std::move(lines)));
}

void KXTextToSpeech::Stop() {
  speaking = false;
  dialogPlayCoroutine.Stop();
  if (audioSource) audioSource->Stop();
}

Routine KXTextToSpeech::PlayDialogList(std::vector<DialogText> lines) {
  speaking = true;
  SoundManager::Instance().PauseSound_BGM();
  for (const DialogText& line : lines) {
    const auto request = RequestSpeech(line.contentString, line.isDevoz ? kDevoz : kZuzuvu);
    co_await Finished(request);
    const auto clip = request->Clip();
    if (!clip) {
      PlayClick();
      ShowUnstableNetwork();
      break;
    }
    audioSource->Play(clip);
    co_await Seconds(static_cast<float>(clip->seconds) + kSecondsBetweenLines);
  }
  // Cleared before the call below, which starts no music during a dialogue.
  speaking = false;
  SoundManager::Instance().PlaySound_BGM();
}

}  // namespace palvoro
