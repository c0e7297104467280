/*
 * Shows a page through the platform's desktop object, choosing between addresses in the settings
 * and a file among the assets. Each OpenPage case goes through Open, which logs a failure;
 * OpenConfiguredPage has no file to fall back on and shows a notice when its address is empty.
 */
#include "core/pages.h"

#include "core/game/language.h"
#include "core/popup/popup_manager.h"
#include "core/tables/caption_table.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/log.h"

namespace palvoro {
namespace {

void Open(const std::string& address, const std::string& koreanAddress, const char* file) {
  // A Korean player without a Korean address gets the general one; the file is used only when that
  // is empty too.
  const bool korean = InterfaceLanguage() == E_Language::KR && !koreanAddress.empty();
  const std::string& chosen = korean ? koreanAddress : address;
  platform::Desktop& desktop = *Device().desktop;
  const bool opened =
      chosen.empty() ? desktop.OpenFile(Device().paths.assets / "pages" / file) : desktop.OpenAddress(chosen);
  if (!opened) LogWarning(fmt::format("The page {} could not be opened.", file));
}

}  // namespace

void OpenPage(Page page) {
  const platform::Settings& settings = Device().settings;
  switch (page) {
    case Page::Terms: return Open(settings.termsUrl, settings.termsUrlKo, "terms.html");
    case Page::Privacy: return Open(settings.privacyUrl, settings.privacyUrlKo, "privacy.html");
    case Page::Support: return Open(settings.supportUrl, settings.supportUrlKo, "support.html");
  }
}

void OpenConfiguredPage(const std::string& address) {
  if (address.empty()) return ShowNotice(Caption("page_missing"));
  Device().desktop->OpenAddress(address);
}

}  // namespace palvoro
