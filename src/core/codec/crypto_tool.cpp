/*
 * Both directions run through RunCipher, which reads key and IV from the settings at each call.
 * Encrypting applies the cipher and then Base64, decrypting the reverse, and an empty string
 * stands for failure at each step up to the caller.
 */
#include "core/codec/crypto_tool.h"

#include <openssl/evp.h>

#include <memory>

#include "core/codec/base64.h"
#include "core/codec/zip_tool.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/log.h"

namespace palvoro {
namespace {

constexpr size_t kKeyBytes = 32;
constexpr size_t kBlockBytes = 16;

// The values are those that EVP_CipherInit_ex expects for its direction argument.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

// Empty on failure.
std::string RunCipher(std::string_view input, Direction direction) {
  const platform::Settings& settings = Device().settings;
  // OpenSSL gets bare pointers and reads 32 and 16 bytes from them whatever the strings hold, so
  // the lengths must match exactly.
  if (settings.saveKey.size() != kKeyBytes || settings.saveIv.size() != kBlockBytes) return "";

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  // CBC padding adds 1 to 16 bytes when encrypting, so 16 bytes become 32, and 20 become 32 too;
  // one extra block is enough.
  std::string output(input.size() + kBlockBytes, '\0');
  auto* target = reinterpret_cast<unsigned char*>(output.data());
  int bodyBytes = 0;
  int lastBytes = 0;
  // Stops at the first step that fails. The final step writes right behind the body and, when
  // decrypting, checks the padding.
  const bool done =
      cipher &&
      EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, Bytes(settings.saveKey),
                        Bytes(settings.saveIv), direction) &&
      EVP_CipherUpdate(cipher.get(), target, &bodyBytes, Bytes(input), static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(cipher.get(), target + bodyBytes, &lastBytes);
  output.resize(done ? bodyBytes + lastBytes : 0);
  return output;
}

}  // namespace

std::string CryptoTool::AESEncrypt(std::string_view text) {
  if (text.empty()) return "";
  const std::string encrypted = RunCipher(text, kEncrypt);
  if (encrypted.empty()) LogError("AESEncrypt: the text could not be encrypted");
  // After a failure this encodes nothing, which gives an empty text again.
  return ToBase64(encrypted);
}

std::string CryptoTool::AESDecrypt(std::string_view text) {
  if (text.empty() || IsPlainJson(text)) return std::string(text);
  const auto encrypted = FromBase64(text);
  std::string decrypted = encrypted ? RunCipher(*encrypted, kDecrypt) : "";
  if (decrypted.empty()) LogError("AESDecrypt: the text is damaged, or was encrypted with another key");
  return decrypted;
}

}  // namespace palvoro
