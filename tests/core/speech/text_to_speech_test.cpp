#include "core/speech/text_to_speech.h"
#include <nlohmann/json.hpp>

#include "core/codec/base64.h"
#include "core/popup/popup_manager.h"
#include "core/sound/sound_fixture.h"
#include "support/loopback_server.h"

namespace palvoro {
namespace {

using Reply = LoopbackServer::Reply;

class Speech : public SoundFixture {
 protected:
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
  EXPECT_EQ(server.Requests().size(), 1u);
  Sound().PlaySound_BGM();
  EXPECT_FALSE(MusicPlays());
  Wait(2.4);
  EXPECT_FALSE(Speaker().isDialogPlaying());
  EXPECT_TRUE(MusicPlays());

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].target, "/speak?key=a%26b");
  auto first = nlohmann::json::parse(requests[0].body), second = nlohmann::json::parse(requests[1].body);
  EXPECT_EQ(first["input"]["text"], "Say \"hi\"");
  EXPECT_EQ(first["voice"]["name"], "en-US-Wavenet-D");
  EXPECT_EQ(second["voice"]["name"], "en-US-Wavenet-F");
  EXPECT_EQ(second["audioConfig"]["pitch"], 1.2);
}

TEST_F(Speech, TheReplyToAStoppedLineIsNotTakenForTheNext) {
  const LoopbackServer server(
      [](const auto& request) { return AudioOf(request.body.find("long") != std::string::npos ? 5 : 1); });
  device.settings.speechUrl = server.Url();
  Speaker().SynthesizeSingleDialog("long", true);
  device.http->Wait();
  Speaker().SynthesizeSingleDialog("short", true);
  Wait(2.2);
  EXPECT_FALSE(Speaker().isDialogPlaying());
}

TEST_F(Speech, AFailureEndsTheDialogWithOneNotice) {
  Sound().PlaySound_ForLobby();
  for (const Reply& reply :
       {Reply{.status = 403}, Reply{.body = "<html>"}, Reply{.body = R"({"audioContent":7})"},
        Reply{.body = R"({"audioContent":"!!"})"}, Reply{.body = R"({"audioContent":"UklGRgAAAAA="})"}}) {
    const LoopbackServer server(reply);
    device.settings.speechUrl = server.Url();
    Speaker().SynthesizeDialogs({{"One"}, {"Two"}});
    RunFrames(5);
    EXPECT_EQ(Notices(), 1u) << reply.body;
    EXPECT_TRUE(MusicPlays()) << reply.body;
    PopupManager::Instance().ClosePopup_All();
  }
}

TEST_F(Speech, TheBuiltInVoiceSpeaksUnlessOffline) {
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

}  // namespace
}  // namespace palvoro
