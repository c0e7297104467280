/*
 * Sends texts through the cipher and the zip tool and back, and also trades them with openssl,
 * gzip and base64 in a shell, so a mistake made alike in both directions still shows. The fixture
 * puts a fixed key and IV into the device's settings, and the shell command repeats them. Damaged
 * input must give an empty text.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/codec/base64.h"
#include "core/codec/crypto_tool.h"
#include "core/codec/zip_tool.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "platform/files.h"
#include "support/test_device.h"

namespace palvoro {
namespace {

class Codec : public testing::Test {
 protected:
  Codec() {
    device.settings.saveKey = "0123456789abcdef0123456789abcdef";
    device.settings.saveIv = "fedcba9876543210";
  }

  // Runs a shell pipeline over the text; CIPHER in it is openssl with the key and IV above.
  static std::string Filter(const std::string& text, const std::string& pipeline) {
    const auto folder = NewTempFolder();
    platform::WriteFile(folder / "in", text);
    // openssl takes the key and IV in hex: 66 65 64 63 spells "fedc". Both must be changed
    // together with the constructor. The flags -a -A put the base64 on one line.
    const auto command = fmt::format(
        "cd '{}' && CIPHER='openssl enc -aes-256-cbc -a -A -iv 66656463626139383736353433323130 "
        "-K 3031323334353637383961626364656630313233343536373839616263646566' && ({}) <in >out",
        folder.string(), pipeline);
    EXPECT_EQ(std::system(command.c_str()), 0);
    return platform::ReadFile(folder / "out").value_or("");
  }

  // Must stay above the engine, which is built from it; members are made in the order of their
  // declaration.
  platform::Device device = MakeTestDevice();
  Engine engine{device, 1};
};

TEST_F(Codec, AgreesWithTheStandardTools) {
  const std::string json = R"({"word":"서울 été"})";
  // There are two layers of base64, one around the zipped bytes and one around the encrypted text.
  EXPECT_EQ(ZipTool::Unzip(CryptoTool::AESDecrypt(Filter(json, "gzip | base64 -w0 | $CIPHER"))), json);
  EXPECT_EQ(Filter(CryptoTool::AESEncrypt(ZipTool::Zip(json)), "$CIPHER -d | base64 -d | gunzip"), json);
}

TEST_F(Codec, TextsOfEveryPaddingAndManyChunksComeBack) {
  // 15, 16 and 17 surround the cipher's block of 16 bytes, and 1, 2 and 3 give the different
  // endings of base64.
  for (const size_t length : {1, 2, 3, 15, 16, 17, 32'768, 200'000}) {
    std::string text(length, '\0');
    for (char& byte : text) byte = static_cast<char>(Rng().Next());
    EXPECT_EQ(CryptoTool::AESDecrypt(CryptoTool::AESEncrypt(text)), text) << length;
    EXPECT_EQ(ZipTool::Unzip(ZipTool::Zip(text)), text) << length;
  }
}

TEST_F(Codec, PlainJsonPassesAndDamageGivesNothing) {
  for (const char* json : {"{}", "\"text\""}) EXPECT_EQ(ZipTool::Unzip(CryptoTool::AESDecrypt(json)), json);

  const std::string zipped = ZipTool::Zip("a text that is about to lose its end");
  // An object or a quoted text passes unchanged above, but "[1]" does not. The sixteen bytes fill
  // one cipher block, so their length alone does not give them away.
  for (const std::string& text : std::vector<std::string>{
           "", "[1]", "====", "AA=A", ToBase64("sixteen bytes..."), zipped.substr(0, zipped.size() - 8)}) {
    EXPECT_EQ(CryptoTool::AESDecrypt(text), "") << text;
    EXPECT_EQ(ZipTool::Unzip(text), "") << text;
  }
}

}  // namespace
}  // namespace palvoro
