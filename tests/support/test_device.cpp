/*
 * Hands out numbered folders under one temporary root, which is made on the first call and removed
 * with all it holds at exit.
 */
#include "support/test_device.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace palvoro {
namespace {

class TempRoot {
 public:
  TempRoot() {
    // mkdtemp replaces the X's in place, so from here on the string holds the real name.
    if (!mkdtemp(folder.data())) throw std::system_error(errno, std::generic_category(), folder);
  }
  ~TempRoot() {
    // A destructor must not throw, so a failed removal is let go.
    std::error_code ignored;
    if (getpid() == maker) std::filesystem::remove_all(folder, ignored);
  }

  std::filesystem::path NewFolder() {
    const auto made = std::filesystem::path(folder) / std::to_string(++count);
    std::filesystem::create_directory(made);
    return made;
  }

 private:
  std::string folder = std::filesystem::temp_directory_path() / "palvoro-tests-XXXXXX";
  pid_t maker = getpid();  // a forked child must not clear it away
  int count = 0;
};

}  // namespace

std::filesystem::path NewTempFolder() {
  static TempRoot root;
  return root.NewFolder();
}

}  // namespace palvoro
