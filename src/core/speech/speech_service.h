// Turns a line of English into sound: through the web service that the settings name or, without one, through
// the speech synthesiser installed on this machine.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio.h"

namespace palvoro {

struct Voice {
  const char* name;   // as the web service knows it
  double pitch;       // in semitones above the voice's own
  const char* local;  // the nearest voice of the installed synthesiser
};

// One request. Its reply can reach nobody but its holder, so dropping it is all it takes to cancel.
class SpeechRequest {
 public:
  virtual ~SpeechRequest() = default;

  virtual bool Done() const = 0;
  // Once done: the speech, or null when the request failed or what came back is no sound.
  virtual std::shared_ptr<const platform::AudioClip> Clip() const = 0;
};

// What a service's reply or the synthesiser's output says, as sound that can be played; null, with a warning
// in the log, when it is no sound or not one that speech could be.
std::shared_ptr<const platform::AudioClip> DecodeSpeech(std::string audio);
// The same for the web service's reply, which holds the sound in Base64.
std::shared_ptr<const platform::AudioClip> DecodeSpeechReply(std::string_view body);

std::shared_ptr<const SpeechRequest> RequestSpeech(const std::string& text, const Voice& voice);

}  // namespace palvoro
