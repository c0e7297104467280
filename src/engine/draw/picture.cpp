#include "engine/draw/picture.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/runtime.h"
#include "engine/scene/singleton.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/shrink.h"

namespace palvoro {
namespace {

// Drawn at less than this share of its own size, a picture is made smaller on the processor first. Above it,
// the texture's smaller copies would not be sampled anyway.
constexpr float kShrinkBelow = 0.8f;

// The window's pixels to an interface unit, which changes only when the window does.
float PixelsPerUnit() { return Screen::PixelSize().y / Screen::Size().y; }

}  // namespace

class PictureLibrary {
 public:
  PictureLibrary() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Device().paths.assets / "art", error))
      if (entry.path().native().ends_with(".index.json")) ReadIndex(entry.path());
  }

  PictureRef Find(const std::string& name) const {
    const auto found = pictures.find(name);
    return found == pictures.end() ? nullptr : found->second;
  }

  // A texture that the frame on display still holds stays, however long nothing has changed.
  void Release(double idleSeconds) {
    const double cutoff = Time::Now() - idleSeconds;
    for (auto& [name, picture] : pictures)
      if (picture->texture.use_count() == 1 && picture->lastDrawn < cutoff) picture->texture.reset();
  }

 private:
  void ReadIndex(const std::filesystem::path& index) try {
    const auto entries = nlohmann::json::parse(std::ifstream(index));
    const auto folder = index.parent_path();
    for (const auto& [name, entry] : entries.items()) {
      auto picture = std::make_shared<Picture>();
      picture->name = name;
      picture->file = folder / entry.at("file").get<std::string>();
      picture->size = {entry.at("width").get<float>(), entry.at("height").get<float>()};
      if (const auto border = entry.find("border"); border != entry.end() && border->is_array())
        picture->border = {border->at(0), border->at(1), border->at(2), border->at(3)};
      pictures[name] = std::move(picture);
    }
  } catch (const nlohmann::json::exception& error) {
    LogError(fmt::format("{} is damaged: {}", index.string(), error.what()));
  }

  std::unordered_map<std::string, PictureRef> pictures;
};

PictureRef Picture::FromImage(platform::Image image, std::string name) {
  auto picture = std::make_shared<Picture>();
  picture->name = std::move(name);
  picture->size = {image.width, image.height};
  picture->image = std::move(image);
  return picture;
}

platform::Image Picture::Pixels() const {
  return file.empty() ? image : platform::LoadImage(file).value_or(platform::Image{});
}

const std::shared_ptr<platform::Texture>& Picture::GetTexture() {
  lastDrawn = Time::Now();
  if (unreadable) return texture;
  // The art is made for screens denser than most windows. Made at the size it is shown at, a picture costs
  // less memory and no smaller copies on the display, and it is as sharp.
  const float pixelsPerUnit = file.empty() ? 0 : PixelsPerUnit();
  if (texture && pixelsPerUnit == preparedFor) return texture;
  auto pixels = Pixels();
  unreadable = pixels.pixels.empty();
  if (unreadable) {
    ReportMissing("picture", name);
    texture.reset();
    return texture;
  }
  if (const float scale = pixelsPerUnit * size.x / pixels.width; scale > 0 && scale < kShrinkBelow) {
    const int width = std::max(1, static_cast<int>(std::lround(size.x * pixelsPerUnit)));
    const int height = std::max(1, static_cast<int>(std::lround(size.y * pixelsPerUnit)));
    pixels = platform::ShrinkImage(std::move(pixels), width, height);
  }
  texture = Device().canvas->CreateTexture(pixels);
  preparedFor = pixelsPerUnit;
  return texture;
}

PictureRef FindPicture(const std::string& name) { return PerRun<PictureLibrary>().Find(name); }
void ReleaseUnusedPictures(double idleSeconds) { PerRun<PictureLibrary>().Release(idleSeconds); }

}  // namespace palvoro
