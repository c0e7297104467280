// What the game reads from the shared cloud file: the rows below a player's node and the ranking, each
// decoded as the game decodes it. An even first byte makes the rest one row's text, so that the decoding is
// reached without a database around it; an odd one makes it the whole file.
#include <filesystem>

#include "core/data/njson.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/shared_store.h"
#include "player/storage/save_text.h"
#include "services/cloud/ranking.h"
#include "support/fuzz_game.h"

using namespace palvoro;

namespace {

void DecodeRow(const std::string& text) {
  bool flawed = false;
  NJson::Decode<RankingInfo>(text, &flawed);
  const std::string json = DecodeSaveText(text);
  ParseContainer(json);
  ParseSharedData(json);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartGame();
  if (size == 0) return 0;
  const std::string_view rest = fuzz::Text(data + 1, size - 1);
  if (data[0] % 2 == 0) {
    DecodeRow(std::string(rest));
    return 0;
  }
  static const std::filesystem::path file = Device().paths.data / "cloud.db";
  for (const char* leftOver : {"", "-wal", "-shm", "-journal"})
    std::filesystem::remove(file.string() + leftOver);
  platform::WriteFile(file, rest);
  platform::SharedStore store(file);
  for (const platform::SharedStore::Path& path :
       {platform::SharedStore::Path{"USERS", "FACEBOOK", "player"}, platform::SharedStore::Path{"RANKING"}}) {
    if (const auto rows = store.Children(path))
      for (const auto& [name, text] : *rows) DecodeRow(text);
  }
  return 0;
}
