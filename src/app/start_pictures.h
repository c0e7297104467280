// The pictures that a start of the game draws, remembered for the next start, which decodes them while the
// display starts (`PicturesAhead`): most starts show what the last one showed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace palvoro {

// How long a start lasts, in real seconds: by then the lobby and what opens over it have long shown.
constexpr double kStartSeconds = 3;

// What the last start in this cache drew, as far as it can be read; nothing if it cannot.
std::vector<std::string> RememberedStartPictures(const std::filesystem::path& cache);
// Remembers what this start has drawn. A cache that cannot be written is left as it is.
void RememberStartPictures(const std::filesystem::path& cache, const std::vector<std::string>& names);

}  // namespace palvoro
