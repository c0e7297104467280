// Base64 in the standard alphabet, with padding and without line breaks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace palvoro {

std::string ToBase64(std::string_view bytes);
// White space is ignored. Nothing for a text that is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace palvoro
