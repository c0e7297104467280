/*
 * Reads a colour from six or eight hex digits, with or without a leading #, and gives nothing for
 * other input.
 */
#include "platform/geometry.h"

#include <charconv>

namespace palvoro {

std::optional<Color> Color::Parse(std::string_view hex) {
  if (hex.starts_with('#')) hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  uint32_t bits = 0;
  const char* end = hex.data() + hex.size();
  if (std::from_chars(hex.data(), end, bits, 16).ptr != end) return std::nullopt;
  // The last two of eight digits are the alpha: 80 gives 128 / 255, about 0.5.
  return hex.size() == 6 ? Rgb(bits) : Rgb(bits >> 8, (bits & 0xFF) / 255.0f);
}

}  // namespace palvoro
