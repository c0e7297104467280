#include "app/start_pictures.h"

#include <sstream>

#include "platform/files.h"

namespace palvoro {
namespace {

constexpr char kFile[] = "start_pictures.txt";
// The lobby with the daily reward draws some 30.
constexpr size_t kMostPictures = 64;
constexpr size_t kLongestName = 128;

}  // namespace

std::vector<std::string> RememberedStartPictures(const std::filesystem::path& cache) {
  std::vector<std::string> names;
  // A file of the cache may hold anything: it is read only if it is of a size that it can have.
  std::error_code error;
  const auto size = std::filesystem::file_size(cache / kFile, error);
  if (error || size > kMostPictures * (kLongestName + 1)) return names;
  std::istringstream lines(platform::ReadFile(cache / kFile).value_or(""));
  for (std::string name; names.size() < kMostPictures && std::getline(lines, name);)
    if (!name.empty() && name.size() <= kLongestName) names.push_back(name);
  return names;
}

void RememberStartPictures(const std::filesystem::path& cache, const std::vector<std::string>& names) {
  std::string lines;
  for (size_t i = 0; i < names.size() && i < kMostPictures; ++i)
    if (!names[i].empty() && names[i].size() <= kLongestName && names[i].find('\n') == std::string::npos)
      lines += names[i] + '\n';
  platform::WriteFile(cache / kFile, lines);
}

}  // namespace palvoro
