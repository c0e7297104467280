// Speaks English lines in the voice of Devoz or Zuzuvu, with the music paused meanwhile. A line that cannot
// be had ends the speech with a notice.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/singleton.h"
#include "platform/audio.h"

namespace palvoro {

class KXTextToSpeech : public Component, public Singleton<KXTextToSpeech> {
 public:
  struct DialogText {
    std::string contentString;
    bool isDevoz = true;
  };

  // Both cut off whatever is being said.
  void SynthesizeSingleDialog(const std::string& text, bool isDevoz) { SynthesizeDialogs({{text, isDevoz}}); }
  void SynthesizeDialogs(std::vector<DialogText> lines);
  // Leaves the music paused.
  void Stop();

  // From the first request until a second after the last line.
  bool isDialogPlaying() const { return speaking; }

  void OnCreate() override;

 private:
  Routine PlayDialogList(std::vector<DialogText> lines);

  std::unique_ptr<platform::AudioChannel> audioSource;
  RoutineHandle dialogPlayCoroutine;
  bool speaking = false;
};

}  // namespace palvoro
