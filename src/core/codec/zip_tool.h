// The compressor of the saved texts: gzip, written as Base64.
#pragma once

#include <string>
#include <string_view>

namespace palvoro {

// Both give an empty text for an empty one, and after logging a failure.
class ZipTool {
 public:
  static std::string Zip(std::string_view text);
  // Plain JSON passes through unchanged.
  static std::string Unzip(std::string_view text);
};

// Tells a text that was stored as JSON from one that was encoded; Base64 never starts like this.
inline bool IsPlainJson(std::string_view text) { return text.starts_with('{') || text.starts_with('"'); }

}  // namespace palvoro
