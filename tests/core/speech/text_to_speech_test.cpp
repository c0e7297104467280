/*
 * Speaks lines through a speech service played by a loopback server, or through the built-in voice
 * when no service is set, and checks the music, the notices and the order of requests. A dialog
 * pauses the music, asks for one line at a time and gives the music back when it ends or fails.
 * The last part feeds sound straight to DecodeSpeech.
 */
#include "core/speech/text_to_speech.h"
#include <nlohmann/json.hpp>
#include "core/speech/speech_service.h"

#include "core/codec/base64.h"
#include "core/popup/popup_manager.h"
#include "core/sound/sound_fixture.h"
#include "support/loopback_server.h"

namespace palvoro {
namespace {

using Reply = LoopbackServer::Reply;

class Speech : public SoundFixture {
 protected:
  // The audio is silence without a header: 16000 two-byte samples a second, so one second is 32000
  // bytes before encoding.
  static Reply AudioOf(int seconds) {
    return {.body =
                nlohmann::json{{"audioContent", ToBase64(std::string(seconds * 2 * 16000, '\0'))}}.dump()};
  }
  static KXTextToSpeech& Speaker() { return KXTextToSpeech::Instance(); }
  static size_t Notices() { return PopupManager::Instance().OpenPopups().size(); }
};

TEST_F(Speech, LinesAreSpokenInTurnWithTheMusicPaused) {
  const LoopbackServer server(AudioOf(1));
  device.settings.speechUrl = server.Url("/speak");
  device.settings.speechKey = "a&b";
  Sound().PlaySound_ForLobby();

  Speaker().SynthesizeDialogs({{"Say \"hi\"", true}, {"Bye", false}});
  Wait(1.9);
  // The second line is requested only after the first has been spoken, which at 1.9 s is not yet
  // due.
  EXPECT_EQ(server.Requests().size(), 1u);
  Sound().PlaySound_BGM();
  // Music asked for during a dialog has to wait until the dialog is over.
  EXPECT_FALSE(MusicPlays());
  Wait(2.4);
  EXPECT_FALSE(Speaker().isDialogPlaying());
  EXPECT_TRUE(MusicPlays());

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  // The key's ampersand is escaped, or the service would see a second parameter.
  EXPECT_EQ(requests[0].target, "/speak?key=a%26b");
  auto first = nlohmann::json::parse(requests[0].body), second = nlohmann::json::parse(requests[1].body);
  EXPECT_EQ(first["input"]["text"], "Say \"hi\"");
  // The flag given with a line picks its voice, and the second voice also has a raised pitch.
  EXPECT_EQ(first["voice"]["name"], "en-US-Wavenet-D");
  EXPECT_EQ(second["voice"]["name"], "en-US-Wavenet-F");
  EXPECT_EQ(second["audioConfig"]["pitch"], 1.2);
}

TEST_F(Speech, TheReplyToAStoppedLineIsNotTakenForTheNext) {
  const LoopbackServer server(
      [](const auto& request) { return AudioOf(request.body.find("long") != std::string::npos ? 5 : 1); });
  device.settings.speechUrl = server.Url();
  Speaker().SynthesizeSingleDialog("long", true);
  // The long reply has arrived but no frame has handled it yet when the next line replaces it.
  device.http->Wait();
  Speaker().SynthesizeSingleDialog("short", true);
  Wait(2.2);
  // The short line is over by now, while five seconds of the long one would still be playing.
  EXPECT_FALSE(Speaker().isDialogPlaying());
}

TEST_F(Speech, AFailureEndsTheDialogWithOneNotice) {
  Sound().PlaySound_ForLobby();
  for (const Reply& reply :
       {Reply{.status = 403}, Reply{.body = "<html>"}, Reply{.body = R"({"audioContent":7})"},
        Reply{.body = R"({"audioContent":"!!"})"}, Reply{.body = R"({"audioContent":"UklGRgAAAAA="})"}}) {
    const LoopbackServer server(reply);
    device.settings.speechUrl = server.Url();
    // The first failure ends the whole dialog, so two lines give one notice and not two.
    Speaker().SynthesizeDialogs({{"One"}, {"Two"}});
    RunFrames(5);
    EXPECT_EQ(Notices(), 1u) << reply.body;
    EXPECT_TRUE(MusicPlays()) << reply.body;
    // The notice is removed so that the next reply is counted from zero.
    PopupManager::Instance().ClosePopup_All();
  }
}

TEST_F(Speech, TheBuiltInVoiceSpeaksUnlessOffline) {
  // The text looks like a command-line option and must be spoken, not obeyed by the synthesiser.
  Speaker().SynthesizeSingleDialog("--version", false);
  Wait(1.2);
  EXPECT_TRUE(Speaker().isDialogPlaying());
  Wait(3);
  EXPECT_FALSE(Speaker().isDialogPlaying());
  EXPECT_EQ(Notices(), 0u);

  device.SetOffline(true);
  Speaker().SynthesizeSingleDialog("Hello", true);
  RunFrames(2);
  EXPECT_EQ(Notices(), 1u);
}

// A WAV file's header for these samples, and as many zero bytes of them as it says.
std::string Wav(int rate, int bits, int channels, size_t dataBytes, int encoding = 1) {
  // Writes a number with its lowest byte first, as WAV files need it on any machine.
  const auto number = [](uint32_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i, value >>= 8) bytes += static_cast<char>(value & 0xFF);
    return bytes;
  };
  const int frameBytes = channels * bits / 8;
  // The header has 44 bytes, of which 36 follow the size field. The length of the samples stands
  // at byte 40, where one case below overwrites it.
  return "RIFF" + number(static_cast<uint32_t>(36 + dataBytes), 4) + "WAVEfmt " + number(16, 4) +
         number(encoding, 2) + number(channels, 2) + number(rate, 4) + number(rate * frameBytes, 4) +
         number(frameBytes, 2) + number(bits, 2) + "data" + number(static_cast<uint32_t>(dataBytes), 4) +
         std::string(dataBytes, '\0');
}

// Playing converts the samples for the mixer, so what cannot be speech is refused before that.
TEST(DecodeSpeech, RefusesSoundThatNoSpeakerMakesBeforeConvertingIt) {
  // The cases for rate, channels and encoding last a second at most, such as 19200 / (192000 * 2)
  // = 0.05 s, so their length cannot be what gets them refused. The 100 Hz case is a small file
  // that lasts 200 s.
  const struct {
    const char* name;
    std::string audio;
    double seconds;  // 0: refused
  } cases[] = {
      {"the service's own", Wav(16000, 16, 1, 32000), 1},
      {"the synthesiser's, its length unknown while it streamed",
       Wav(22050, 16, 1, 44100).replace(40, 4, "\xFF\xFF\xFF\x7F"), 1},
      {"bare samples", std::string(32000, '\0'), 1},
      {"8-bit samples at 100 Hz", Wav(100, 8, 1, 20'000), 0},
      {"more than a minute", Wav(8000, 8, 1, 8000 * 61), 0},
      {"more than a minute of bare samples", std::string(2 * 16000 * 61, '\0'), 0},
      {"a rate above any voice's", Wav(192000, 16, 1, 19200), 0},
      {"six channels", Wav(16000, 16, 6, 19200), 0},
      {"floating-point samples", Wav(16000, 32, 1, 64000, 3), 0},
      {"a header cut short", "RIFFD\x88", 0},
  };
  for (const auto& each : cases) {
    const auto clip = DecodeSpeech(each.audio);
    // A refused clip is null and compares as 0.
    EXPECT_EQ(clip ? clip->seconds : 0, each.seconds) << each.name;
  }
}

}  // namespace
}  // namespace palvoro
