// The data tables as the game reads them at start: the first line names one of the game's table files, whose
// place the rest takes, in a folder that holds the game's own copy of all the others.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "core/tables/table_manager.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/files.h"
#include "support/fuzz_game.h"

using namespace palvoro;
namespace fs = std::filesystem;

namespace {

struct TableFile {
  fs::path path;
  ScriptableList table;
  std::string original;
};

std::vector<TableFile> CopyTables(const fs::path& folder) {
  std::vector<TableFile> files;
  fs::create_directories(folder);
  for (const auto& entry : fs::directory_iterator(Device().paths.assets / "tables")) {
    const std::string name = entry.path().filename().string();
    const auto table = ParseEnum<ScriptableList>(name.substr(0, name.find('.')));
    if (!table) continue;
    fs::copy_file(entry.path(), folder / name, fs::copy_options::overwrite_existing);
    files.push_back({folder / name, *table, platform::ReadFile(entry.path()).value_or("")});
  }
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartGame();
  static const fs::path folder = Device().paths.data / "tables";
  static const std::vector<TableFile> files = CopyTables(folder);
  const std::string_view input = fuzz::Text(data, size);
  const size_t lineEnd = std::min(input.find('\n'), input.size());
  const auto file = std::ranges::find(files, input.substr(0, lineEnd),
                                      [](const TableFile& each) { return each.path.filename().string(); });
  if (file == files.end()) return 0;
  platform::WriteFile(file->path, input.substr(std::min(lineEnd + 1, input.size())));
  TableManager::Load(file->table, folder);
  platform::WriteFile(file->path, file->original);
  return 0;
}
