// What an installation can configure: config/settings.json, overlaid by the player's own file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace palvoro::platform {

// A line here adds a setting; config/settings.json gives its default, if it has one. The kind says what is
// accepted (see settings.cpp). An empty address means that the built-in service is used.
#define PALVORO_SETTINGS(SETTING)     \
  SETTING(saveKey, CipherKey)         \
  SETTING(saveIv, CipherIv)           \
  SETTING(clockUrl, Address)          \
  SETTING(remoteSettingsUrl, Address) \
  SETTING(remoteSettings, Object)     \
  SETTING(dictionaryUrl, Address)     \
  SETTING(speechUrl, Address)         \
  SETTING(speechKey, Text)            \
  SETTING(couponUrl, Address)         \
  SETTING(purchaseReportUrl, Address) \
  SETTING(purchaseReportAccept, Text) \
  SETTING(analyticsKey, Text)         \
  SETTING(termsUrl, Address)          \
  SETTING(termsUrlKo, Address)        \
  SETTING(privacyUrl, Address)        \
  SETTING(privacyUrlKo, Address)      \
  SETTING(supportUrl, Address)        \
  SETTING(supportUrlKo, Address)      \
  SETTING(storePageUrl, Address)      \
  SETTING(photoPageUrl, Address)      \
  SETTING(assetServerUrl, Address)    \
  SETTING(adAppId, Text)              \
  SETTING(adPlacementId, Text)        \
  SETTING(koreanDictionaryKey, Text)  \
  SETTING(cloudFile, Text)

// Every setting is text; an Object holds its JSON.
struct Settings {
#define PALVORO_SETTING_FIELD(name, kind) std::string name;
  PALVORO_SETTINGS(PALVORO_SETTING_FIELD)
#undef PALVORO_SETTING_FIELD

  // Both throw a DeviceError that names the source and the key, but never a value.
  void Overlay(std::string_view json, std::string_view source);
  void OverlayFile(const std::filesystem::path& file);
};

}  // namespace palvoro::platform
