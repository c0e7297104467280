// The saved records as the preferences or the cloud hold them: decrypted, gunzipped and read as JSON. The
// first byte picks the layer at which the rest comes in, so that the fuzzer reaches the inner ones without
// having to find a cipher text.
#include "player/storage/save_text.h"
#include "core/codec/base64.h"
#include "core/codec/crypto_tool.h"
#include "core/codec/zip_tool.h"
#include "support/fuzz_game.h"

using namespace palvoro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartGame();
  if (size == 0) return 0;
  const std::string rest(fuzz::Text(data + 1, size - 1));
  std::string json;
  switch (data[0] % 4) {
    case 0: json = DecodeSaveText(rest); break;
    case 1: json = ZipTool::Unzip(ToBase64(rest)); break;
    case 2: json = ZipTool::Unzip(CryptoTool::AESDecrypt(ToBase64(rest))); break;
    default: json = rest; break;
  }
  ParseContainer(json);
  ParseSharedData(json);
  return 0;
}
