// Why the device cannot be set up, in words meant for the player.
#pragma once

#include <stdexcept>

namespace palvoro::platform {

class DeviceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace palvoro::platform
