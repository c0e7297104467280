/*
 * Wraps OpenSSL's block coder, which works in groups of 3 bytes and 4 digits, and settles sizes
 * and padding around it.
 */
#include "core/codec/base64.h"

#include <openssl/evp.h>

#include <cctype>

namespace palvoro {
namespace {

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

std::string ToBase64(std::string_view bytes) {
  // 4 bytes need (4 + 2) / 3 * 4 = 8 digits. The NUL that EVP_EncodeBlock adds falls on the
  // string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(Bytes(text), reinterpret_cast<const unsigned char*>(bytes.data()),
                  static_cast<int>(bytes.size()));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
  const size_t length = digits.find_last_not_of('=') + 1;
  const size_t padding = digits.size() - length;
  if (digits.size() % 4 != 0 || padding > 2 || digits.find('=') < length) return std::nullopt;

  std::string bytes(digits.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Bytes(bytes), Bytes(digits), static_cast<int>(digits.size())) != std::ssize(bytes))
    return std::nullopt;
  // The decoder counts padding as zero bytes: TQ== gives 3, of which 2 are cut.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace palvoro
