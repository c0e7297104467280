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

ClipPtr Failure(std::string_view reason) {
  LogWarning(fmt::format("Speech failed: {}", reason));
  return nullptr;
}

// The samples may come bare or in a WAV file.
ClipPtr Decode(std::string audio) {
  const ClipPtr clip = audio.starts_with("RIFF") ? platform::AudioClipFromBytes(std::move(audio))
                                                 : platform::AudioClipFromPcm(audio, kSampleRate);
  return clip && clip->seconds > 0 ? clip : Failure("the reply holds no sound");
}

class WebSpeech final : public SpeechRequest {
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

  bool Done() const override { return call->Done(); }

  ClipPtr Clip() const override {
    if (!call->Ok()) return Failure(call->error);
    const Json reply = Json::parse(call->body, nullptr, false);
    const auto content = reply.find("audioContent");
    if (content == reply.end() || !content->is_string()) return Failure("the reply has no audioContent");
    return Decode(FromBase64(content->get<std::string>()).value_or(""));
  }

 private:
  std::shared_ptr<const platform::HttpCall> call;
};

// Like every built-in service, it fails while the device is offline.
class LocalSpeech final : public SpeechRequest {
 public:
  LocalSpeech(const std::string& text, const Voice& voice)
      : reachable(Device().Reachable()),
        call(Device().processes->Run(
            {"espeak-ng", "--stdin", "--stdout", "-s", kWordsPerMinute, "-v", voice.local}, text,
            kTimeoutSeconds)) {}

  bool Done() const override { return call->Done(); }

  ClipPtr Clip() const override {
    if (!reachable) return Failure("the device is offline");
    return call->Ok() ? Decode(call->output) : Failure(call->error);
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
