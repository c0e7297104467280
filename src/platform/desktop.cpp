/*
 * Checks a target before the back end's Open receives it, an address by its kind and a file by its
 * existence; a refusal is logged and returns false.
 */
#include "platform/desktop.h"

#include "platform/http.h"
#include "platform/log.h"

namespace palvoro::platform {

bool Desktop::OpenAddress(const std::string& address) {
  if (IsWebAddress(address) || address.starts_with("mailto:")) return Open(address);
  LogWarning("Not a web or mail address, so not opened: " + address);
  return false;
}

bool Desktop::OpenFile(const std::filesystem::path& file) {
  std::error_code error;
  // Made absolute so that the target does not depend on the working folder.
  if (std::filesystem::exists(file, error)) return Open(std::filesystem::absolute(file, error));
  LogWarning("No such file to open: " + file.string());
  return false;
}

}  // namespace palvoro::platform
