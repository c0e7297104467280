/*
 * Builds one game on a null device in a new temporary folder at the first StartGame, then keeps it
 * for every later input in the process.
 */
#include "support/fuzz_game.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/tables/table_manager.h"
#include "engine/engine.h"
#include "platform/null/null_device.h"

namespace palvoro::fuzz {
namespace {

struct Game {
  Game() {
    // A PALVORO_LOG already set in the environment wins.
    setenv("PALVORO_LOG", "off", false);
    std::string folder = (std::filesystem::temp_directory_path() / "palvoro-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    device = std::make_unique<platform::Device>(
        platform::MakeNullDevice(platform::Paths::Inside(folder), {720, 1280}));
    engine = std::make_unique<Engine>(*device, 1);
  }

  // Declared before the engine, so destroyed after it.
  std::unique_ptr<platform::Device> device;
  std::unique_ptr<Engine> engine;
  bool tables = false;
};

}  // namespace

void StartGame(bool withTables) {
  static Game game;
  // Loads once, even if earlier calls went without tables.
  if (withTables && !game.tables) {
    TableManager::LoadAll();
    game.tables = true;
  }
}

}  // namespace palvoro::fuzz
