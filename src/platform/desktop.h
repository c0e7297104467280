// What the game asks of the desktop around it.
#pragma once

#include <filesystem>
#include <string>

namespace palvoro::platform {

class Desktop {
 public:
  virtual ~Desktop() = default;

  // Opens a web or mail address. Anything else is refused, since addresses may come from a server.
  bool OpenAddress(const std::string& address);
  // Shows a file or folder of the game's own, such as a page of terms or a picture to share.
  bool OpenFile(const std::filesystem::path& file);

  virtual void Notify(const std::string& title, const std::string& text) = 0;
  virtual void Vibrate(int milliseconds) = 0;

 protected:
  virtual bool Open(const std::string& target) = 0;
};

}  // namespace palvoro::platform
