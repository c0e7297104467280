// What is wrong with the device, in words meant for the player.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace palvoro::platform {

// Trouble that keeps the game from starting.
class DeviceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Hears of trouble that the game carries on through. The log has been told already.
using TroubleListener = std::function<void(const std::string& message)>;

}  // namespace palvoro::platform
