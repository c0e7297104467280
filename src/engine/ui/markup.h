// Colour markup in a label's text: "[rrggbb]" or "[rrggbbaa]" opens a colour and "[-]" closes the last one.
#pragma once

#include <string_view>
#include <vector>

#include "platform/text.h"

namespace palvoro {

// Brackets that hold anything else are text.
std::vector<platform::TextRun> ParseMarkup(std::string_view text, Color base);

}  // namespace palvoro
