/*
 * Lays JSON objects over a Settings, key by key, checking each value before it is stored. The
 * table of fields, built from the settings list in the header, links each key to its member and to
 * the test its value must pass. Text is first parsed with bounded nesting, and every refusal is
 * thrown as a DeviceError. Keys that the JSON leaves out keep what they had, so later sources
 * override earlier ones.
 */
#include "platform/settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/http.h"

namespace palvoro::platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kDeepestNesting = 32;

struct Kind {
  std::string_view expected;
  bool (*accepts)(const Json& value);
};

// The size counts bytes, which equals characters only because every byte must be below 0x80.
bool IsAscii(const Json& value, size_t length) {
  if (!value.is_string()) return false;
  const auto text = value.get<std::string>();
  return text.size() == length && std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
}

constexpr Kind kText{"text", [](const Json& value) { return value.is_string(); }};
constexpr Kind kObject{"a JSON object", [](const Json& value) { return value.is_object(); }};
constexpr Kind kCipherKey{"32 ASCII characters", [](const Json& value) { return IsAscii(value, 32); }};
constexpr Kind kCipherIv{"16 ASCII characters", [](const Json& value) { return IsAscii(value, 16); }};
constexpr Kind kAddress{"an http or https address, or empty", [](const Json& value) {
                          return value.is_string() && (value == "" || IsWebAddress(value.get<std::string>()));
                        }};

struct Field {
  std::string_view name;
  std::string Settings::*member;
  Kind kind;
};

// The entry (saveKey, CipherKey) becomes Field{"saveKey", &Settings::saveKey, kCipherKey}, so each
// kind named in the list needs a constant above with that name after a k.
#define PALVORO_SETTING_ENTRY(name, kind) Field{#name, &Settings::name, k##kind},
constexpr Field kFields[] = {PALVORO_SETTINGS(PALVORO_SETTING_ENTRY)};

Json Parse(std::string_view json, std::string_view source) {
  const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
    if (depth > kDeepestNesting) throw DeviceError(fmt::format("{} is nested too deeply.", source));
    return true;
  };
  // The parser's own messages quote the text, which may hold a secret.
  try {
    return Json::parse(json, limitDepth);
  } catch (const Json::parse_error& error) {
    const auto line = std::ranges::count(json.substr(0, error.byte), '\n') + 1;
    throw DeviceError(fmt::format("{} is not valid JSON (line {}).", source, line));
  } catch (const Json::out_of_range&) {
    throw DeviceError(fmt::format("{} holds a number that is too large.", source));
  }
}

}  // namespace

void Settings::Overlay(std::string_view json, std::string_view source) {
  const Json object = Parse(json, source);
  if (!object.is_object()) throw DeviceError(fmt::format("{} must hold one JSON object.", source));
  for (const auto& [key, value] : object.items()) {
    const Field* field = std::ranges::find(kFields, key, &Field::name);
    if (field == std::end(kFields))
      throw DeviceError(fmt::format("{}: \"{}\" is not a setting.", source, key));
    if (!field->kind.accepts(value)) {
      throw DeviceError(fmt::format("{}: \"{}\" must be {}.", source, key, field->kind.expected));
    }
    // Dumping a string would add quotes and escapes, so only an object is dumped: {"a": 1} is
    // stored as {"a":1}.
    this->*field->member = value.is_string() ? value.get<std::string>() : value.dump();
  }
}

void Settings::OverlayFile(const std::filesystem::path& file) {
  const auto json = ReadFile(file);
  if (!json) throw DeviceError(fmt::format("The settings file {} cannot be read.", file.string()));
  Overlay(*json, file.string());
}

}  // namespace palvoro::platform
