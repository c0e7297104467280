// The game at its title, over preferences that a test can prepare, inspect and keep across restarts.
#pragma once

#include <gmock/gmock.h>

#include "app/game.h"
#include "core/game/game_manager.h"
#include "core/tables/skin_table.h"
#include "core/tables/table_manager.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "player/records/record_rules.h"
#include "player/storage/save_text.h"
#include "player/user_data_manager.h"
#include "support/game_fixture.h"

namespace palvoro {

class PlayerFixture : public testing::Test {
 protected:
  static constexpr char kProgressKey[] = "Version_10_DataTotalUserData";
  static constexpr char kSharedKey[] = "SharedData";

  struct Disk : platform::Preferences {
    bool Store(std::string_view) override { return !full; }
    bool full = false;
  };

  PlayerFixture() { device.preferences = std::make_unique<Disk>(); }

  // Ends the run there is, without saving, and starts another as far as loading the save.
  void Start() {
    engine.emplace(device, 1);
    StartGame();
    for (int frame = 0; frame < 600 && !Player().CurrentRecord(); ++frame) engine->Step(1 / 60.f);
    ASSERT_TRUE(Player().CurrentRecord());
  }

  // And then chooses a language, as the title does.
  void StartIn(E_PuzzleLanguage language) {
    Start();
    Shared().SetPuzzleLanguage(language);
    Player().SaveUserData();
  }

  // Quicker than a restart: only reads the save again.
  void Reload() {
    Shared().Init();
    Player().Init();
  }

  void Pass(int seconds) { platform::VirtualClockOf(device).Advance(seconds); }

  static SharedDataManager& Shared() { return SharedDataManager::Instance(); }
  Disk& Store() { return static_cast<Disk&>(*device.preferences); }
  std::string StoredJson(const std::string& key) { return DecodeSaveText(Store().GetString(key).value()); }
  TotalUserData StoredContainer() { return ParseContainer(StoredJson(kProgressKey)).record.value(); }

  // Each stored record's name and last stage, as in "None 1, English 30".
  std::string StoredStages() {
    std::vector<std::string> records;
    for (const auto& [name, record] : StoredContainer().info)
      records.push_back(name + " " + record.lastStage.ToString());
    return Join(records, ", ");
  }

  // An engine and the tables, for preparing a save before the game has ever run.
  void Prepare() {
    engine.emplace(device, 1);
    TableManager::LoadAll();
  }

  static const SkinRow& CheapestStarSkin() {
    return **std::ranges::find(DT_KX_Skin::GetSkinTableAll(), kPricedInStars, &SkinRow::reward_type);
  }

  static const EventSpy& Spy(GameEventType type) {
    auto& spy = MainCamera().Add<EventSpy>();
    spy.RegisterGameEvent(type);
    return spy;
  }

  platform::Device device = MakeTestDevice();
  std::optional<Engine> engine;
};

}  // namespace palvoro
