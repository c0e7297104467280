#include "engine/draw/picture.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/runtime.h"
#include "engine/scene/singleton.h"
#include "platform/device.h"
#include "platform/log.h"

namespace palvoro {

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
  if (texture || unreadable) return texture;
  const auto pixels = Pixels();
  unreadable = pixels.pixels.empty();
  if (unreadable) {
    ReportMissing("picture", name);
  } else {
    texture = Device().canvas->CreateTexture(pixels);
  }
  return texture;
}

PictureRef FindPicture(const std::string& name) { return PerRun<PictureLibrary>().Find(name); }
void ReleaseUnusedPictures(double idleSeconds) { PerRun<PictureLibrary>().Release(idleSeconds); }

}  // namespace palvoro
