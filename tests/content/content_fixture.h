// For tests of the game's own content: its tables are loaded, and a failure names the file and row at fault.
#pragma once

#include "support/test_framework.h"

#include "core/tables/table_folder.h"
#include "core/tables/table_manager.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "support/test_device.h"

namespace palvoro {

// The sources that the baked assets, in build/assets, came from.
inline std::filesystem::path ProjectFolder() {
  return std::filesystem::canonical(Device().paths.assets / "../..");
}

class ContentTest : public testing::Test {
 protected:
  static constexpr std::array kPuzzles = {"en", "kr", "fr"};
  static constexpr int kStagesPerGroup = 10;

  void SetUp() override { ASSERT_THAT(TableManager::LoadAll(), testing::IsEmpty()); }

  template <class Row>
  Sheet<Row> Read(const std::string& table, const std::string& sheet) const {
    return TableFolder(device.paths.assets / "tables", table).ReadSheet<Row>(sheet);
  }

  // Calls check(row), or check(row, its number from 1), for each row. The sheet must have some.
  template <class Row, class Check>
  void ForEachRow(const std::string& table, const std::string& sheet, Check check) const {
    const auto rows = Read<Row>(table, sheet);
    EXPECT_THAT(rows.All(), testing::Not(testing::IsEmpty())) << table << "." << sheet;
    int number = 0;
    for (const Row* row : rows.All()) {
      SCOPED_TRACE(fmt::format("{}.{}, row {}", table, sheet, ++number));
      if constexpr (std::is_invocable_v<Check, Row, int>)
        check(*row, number);
      else
        check(*row);
    }
  }

  platform::Device device = MakeTestDevice();
  Engine engine{device, 1};
};

}  // namespace palvoro
