#include "core/speech/speech_service.h"

#include <nlohmann/json.hpp>

#include "core/codec/base64.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/log.h"

namespace palvoro {
namespace {

using Json = nlohmann::ordered_json;
using ClipPtr = std::shared_ptr<const platform::AudioClip>;

constexpr int kSampleRate = 16000;
constexpr double kTimeoutSeconds = 15;
// About 45 seconds of speech at this rate, written in Base64: far longer than any word or sentence spoken.
constexpr size_t kLargestReply = 2 << 20;
constexpr char kWordsPerMinute[] = "150";
// The samples are decoded and turned into the mixer's own rate and format on a thread of their own: a minute
// of speech takes a few frames' time. A reply that claims hours of sound at a rate nobody speaks at would
// take seconds and gigabytes, so it is refused before anything is converted.
constexpr int kLowestRate = 8000;
constexpr int kHighestRate = 48000;
constexpr double kLongestSeconds = 60;

ClipPtr Failure(std::string_view reason) {
  LogWarning(fmt::format("Speech failed: {}", reason));
  return nullptr;
}

bool Speakable(const platform::WavFormat& format) {
  return format.encoding == platform::WavFormat::kPcm && (format.channels == 1 || format.channels == 2) &&
         (format.bitsPerSample == 8 || format.bitsPerSample == 16) && format.sampleRate >= kLowestRate &&
         format.sampleRate <= kHighestRate && format.seconds <= kLongestSeconds;
}

}  // namespace

// The samples may come bare or in a WAV file.
ClipPtr DecodeSpeech(std::string audio) {
  if (audio.starts_with("RIFF")) {
    const auto format = platform::ReadWavFormat(audio);
    if (format && !Speakable(*format))
      return Failure(
          fmt::format("the reply's sound is not speech ({} channels of {} bits at {} Hz, {:.0f} s)",
                      format->channels, format->bitsPerSample, format->sampleRate, format->seconds));
  } else if (audio.size() / 2 > kLongestSeconds * kSampleRate) {
    return Failure("the reply's sound is longer than any speech");
  }
  const ClipPtr clip = audio.starts_with("RIFF") ? platform::AudioClipFromBytes(std::move(audio))
                                                 : platform::AudioClipFromPcm(audio, kSampleRate);
  return clip && clip->seconds > 0 ? clip : Failure("the reply holds no sound");
}

ClipPtr DecodeSpeechReply(std::string_view body) {
  const Json reply = Json::parse(body, nullptr, false);
  const auto content = reply.find("audioContent");
  if (content == reply.end() || !content->is_string()) return Failure("the reply has no audioContent");
  return DecodeSpeech(FromBase64(content->get<std::string>()).value_or(""));
}

namespace {

// Decoding waits for the reply, and then runs off the main thread; the request is done when both are.
class DecodedSpeech : public SpeechRequest {
 public:
  bool Done() const override {
    if (!decoded && Arrived())
      decoded = Device().jobs->Run<ClipPtr>(
          [decode = Decoder()] { return platform::ConvertedForPlaying(decode()); });
    return decoded && decoded->Done();
  }
  ClipPtr Clip() const override { return decoded && decoded->Done() ? decoded->result : nullptr; }

 protected:
  virtual bool Arrived() const = 0;
  // What the thread runs, made of copies of what it needs.
  virtual std::function<ClipPtr()> Decoder() const = 0;

 private:
  mutable std::shared_ptr<const platform::JobCall<ClipPtr>> decoded;
};

class WebSpeech final : public DecodedSpeech {
 public:
  WebSpeech(const std::string& text, const Voice& voice) {
    const Json body = {
        {"input", {{"text", text}}},
        {"voice",
         {{"languageCode", "en-US"}, {"name", voice.name}, {"ssmlGender", "SSML_VOICE_GENDER_UNSPECIFIED"}}},
        {"audioConfig",
         {{"audioEncoding", "LINEAR16"},
          {"speakingRate", 1.0},
          {"pitch", voice.pitch},
          {"volumeGainDb", 15.0},
          {"sampleRateHertz", kSampleRate}}},
    };
    const platform::Settings& settings = Device().settings;
    std::string url = settings.speechUrl;
    if (!settings.speechKey.empty())
      url += (url.find('?') == std::string::npos ? "?key=" : "&key=") +
             platform::EncodeUrlPart(settings.speechKey);
    call = Device().http->Send({.url = url,
                                .body = body.dump(-1, ' ', false, Json::error_handler_t::replace),
                                .headers = {"Content-Type: application/json"},
                                .timeoutSeconds = kTimeoutSeconds,
                                .maxBytes = kLargestReply});
  }

  bool Arrived() const override { return call->Done(); }

  std::function<ClipPtr()> Decoder() const override {
    if (!call->Ok()) return [error = call->error] { return Failure(error); };
    return [body = call->body] { return DecodeSpeechReply(body); };
  }

 private:
  std::shared_ptr<const platform::HttpCall> call;
};

// Like every built-in service, it fails while the device is offline.
class LocalSpeech final : public DecodedSpeech {
 public:
  LocalSpeech(const std::string& text, const Voice& voice)
      : reachable(Device().Reachable()),
        call(Device().processes->Run(
            {"espeak-ng", "--stdin", "--stdout", "-s", kWordsPerMinute, "-v", voice.local}, text,
            kTimeoutSeconds)) {}

  bool Arrived() const override { return call->Done(); }

  std::function<ClipPtr()> Decoder() const override {
    if (!reachable) return [] { return Failure("the device is offline"); };
    if (!call->Ok()) return [error = call->error] { return Failure(error); };
    return [output = call->output] { return DecodeSpeech(output); };
  }

 private:
  bool reachable;
  std::shared_ptr<const platform::ProcessCall> call;
};

}  // namespace

std::shared_ptr<const SpeechRequest> RequestSpeech(const std::string& text, const Voice& voice) {
  if (Device().settings.speechUrl.empty()) return std::make_shared<LocalSpeech>(text, voice);
  return std::make_shared<WebSpeech>(text, voice);
}

}  // namespace palvoro
