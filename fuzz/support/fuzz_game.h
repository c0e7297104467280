// What every fuzz target shares: the game's device and engine, made once for the whole run, so that a reader
// that asks for the settings, the tables or the preferences finds them as it would in the game.
//
// A target is one file in fuzz/ that defines LLVMFuzzerTestOneInput and calls StartGame() first. The log is
// silent unless PALVORO_LOG says otherwise, since most inputs are meant to be refused with a warning.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace palvoro::fuzz {

// Safe to call for every input; the game starts on the first call. With the tables, when asked for.
void StartGame(bool withTables = false);

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace palvoro::fuzz
