/*
 * Builds a temporary folder from the table's own sheets and the caller's, then loads the table
 * from there, so the assets stay as they are.
 */
#include "support/table_override.h"

#include "engine/base/strings.h"
#include "engine/runtime.h"
#include "platform/files.h"
#include "support/test_device.h"

namespace palvoro {

std::optional<std::string> LoadTableWith(ScriptableList table, const TableSheets& sheets) {
  const auto folder = NewTempFolder();
  // The dot keeps out tables whose longer names merely begin with this one.
  const std::string prefix = EnumName(table) + ".";
  for (const auto& own : std::filesystem::directory_iterator(Device().paths.assets / "tables"))
    if (own.path().filename().string().starts_with(prefix)) std::filesystem::copy(own, folder);
  for (const auto& [name, text] : sheets)
    platform::WriteFile(folder / (prefix + name), ReplaceAll(text, "|", "\t"));
  return TableManager::Load(table, folder);
}

}  // namespace palvoro
