// The terms and the two dialogs, in the languages and on the screens where text is tightest.
#include "core/game/game_manager.h"
#include "core/popup/popup_manager.h"
#include "core/tables/caption_table.h"
#include "support/scenario.h"

namespace palvoro {
namespace {

using Dialogs = Scenario;

// The terms are closed by look and not accepted, so each pass meets them again although the data
// folder stays the same. Locale and size are set before the start.
TEST_F(Dialogs, FitInEveryScriptAndOnEveryScreen) {
  const std::pair<std::string, int> cases[] = {
      {"en", 1280}, {"de", 960}, {"th", 1560}, {"ko", 1280}, {"ru", 960}};
  for (const auto& [locale, height] : cases) {
    SCOPED_TRACE(locale);
    options.locale = locale;
    options.size = {720, height};
    // Closes everything after the picture, so that the next dialog is checked alone. The locale in
    // the prefix keeps the pictures of the passes apart.
    const auto look = [&, prefix = "dialogs_" + locale](const std::string& name) {
      Wait(1);
      ExpectNoOverflow();
      Shot(prefix + "_" + name);
      PopupManager::Instance().ClosePopup_All();
    };
    Start();
    WaitForPopup("Tos");
    look("terms");
    ShowUnstableNetwork();
    look("notice");
    PopupManager::Instance().LoadPopup_TwoButton("", Caption("cloud_save_damaged"), Caption("caption040"),
                                                 Caption("common_close"));
    look("question");
    Kill();
  }
}

}  // namespace
}  // namespace palvoro
