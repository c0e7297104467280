// The cipher of the saved texts: AES-256 in CBC mode, written as Base64. Key and IV come from the settings,
// and must be the same wherever a save is to be read.
#pragma once

#include <string>
#include <string_view>

namespace palvoro {

// Both give an empty text for an empty one, and after logging a failure.
class CryptoTool {
 public:
  static std::string AESEncrypt(std::string_view text);
  // Plain JSON passes through unchanged.
  static std::string AESDecrypt(std::string_view text);
};

}  // namespace palvoro
