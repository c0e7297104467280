// The text shaper, on Pango and Cairo.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/text.h"

namespace palvoro::platform {

// Uses the fonts in this folder and the system's Noto Sans CJK, and no others: text looks the same on every
// machine, and start-up does not wait for a survey of the installed fonts.
std::unique_ptr<TextShaper> MakePangoText(const std::filesystem::path& fonts);

}  // namespace palvoro::platform
