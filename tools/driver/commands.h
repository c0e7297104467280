// The driver's language: a command on a line, answered by a line of JSON. docs/driver.md lists them.
#pragma once

#include <string>
#include <string_view>

#include "driver/driver.h"

namespace palvoro {

// A line that is not a sound command changes nothing and is answered with "ok": false.
std::string RunCommand(Driver& driver, std::string_view line);

}  // namespace palvoro
