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
  PictureLibrary() : pictures(ReadIndexes(Device().paths.assets / "art", true)) {}

  // Every picture of the baked indexes in `art`, by name, without pixels. A damaged index is reported if
  // asked.
  static std::unordered_map<std::string, PictureRef> ReadIndexes(const std::filesystem::path& art,
                                                                 bool report) {
    std::unordered_map<std::string, PictureRef> pictures;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(art, error)) {
      const auto& index = entry.path();
      if (!index.native().ends_with(".index.json")) continue;
      try {
        const auto entries = nlohmann::json::parse(std::ifstream(index));
        for (const auto& [name, each] : entries.items()) {
          auto picture = std::make_shared<Picture>();
          picture->name = name;
          picture->file = index.parent_path() / each.at("file").get<std::string>();
          picture->size = {each.at("width").get<float>(), each.at("height").get<float>()};
          if (const auto border = each.find("border"); border != each.end() && border->is_array())
            picture->border = {border->at(0), border->at(1), border->at(2), border->at(3)};
          pictures[name] = std::move(picture);
        }
      } catch (const nlohmann::json::exception& failure) {
        if (report) LogError(fmt::format("{} is damaged: {}", index.string(), failure.what()));
      }
    }
    return pictures;
  }

  // What `PicturesAhead` decodes, on its own thread.
  static PicturesAhead::Decoded DecodeAhead(const std::filesystem::path& art,
                                            const std::vector<std::string>& names) {
    PicturesAhead::Decoded decoded;
    // Its own reading of the indexes, as the library's is made only once the engine runs; the library
    // reports what is wrong with them.
    const auto pictures = ReadIndexes(art, false);
    for (const auto& name : names)
      if (const auto found = pictures.find(name); found != pictures.end())
        decoded.emplace(found->second->file.native(), platform::LoadImage(found->second->file));
    return decoded;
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
    ahead.reset();
    decodedAhead.clear();
  }

  void Use(PicturesAhead&& pictures) { ahead = std::move(pictures); }

  // The pixels of the file decoded ahead (none if it could not be decoded), waiting for them if need be;
  // nothing at all if the file was not among them.
  std::optional<std::optional<platform::Image>> TakeAhead(const std::filesystem::path& file) {
    if (ahead) {
      decodedAhead = ahead->decoded.get();
      ahead.reset();
    }
    const auto found = decodedAhead.find(file.native());
    if (found == decodedAhead.end()) return std::nullopt;
    auto pixels = std::move(found->second);
    decodedAhead.erase(found);
    return pixels;
  }

 private:
  std::unordered_map<std::string, PictureRef> pictures;
  std::optional<PicturesAhead> ahead;
  PicturesAhead::Decoded decodedAhead;
};

PicturesAhead::PicturesAhead(std::filesystem::path art, std::vector<std::string> names)
    : decoded(std::async(std::launch::async, [art = std::move(art), names = std::move(names)] {
        return PictureLibrary::DecodeAhead(art, names);
      })) {}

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
  auto ahead = file.empty() ? std::nullopt : PerRun<PictureLibrary>().TakeAhead(file);
  auto pixels = ahead ? std::move(*ahead).value_or(platform::Image{}) : Pixels();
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

void UsePicturesAhead(PicturesAhead ahead) { PerRun<PictureLibrary>().Use(std::move(ahead)); }
PictureRef FindPicture(const std::string& name) { return PerRun<PictureLibrary>().Find(name); }
void ReleaseUnusedPictures(double idleSeconds) { PerRun<PictureLibrary>().Release(idleSeconds); }

}  // namespace palvoro
