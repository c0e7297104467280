#include "engine/draw/picture.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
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

// The art is made for screens denser than most windows. Made at the size it is shown at, a picture costs
// less memory and no smaller copies on the display, and it is as sharp.
platform::Image MadeAtDrawnSize(platform::Image pixels, Vec2 size, float pixelsPerUnit) {
  if (const float scale = pixelsPerUnit * size.x / pixels.width; scale > 0 && scale < kShrinkBelow) {
    const int width = std::max(1, static_cast<int>(std::lround(size.x * pixelsPerUnit)));
    const int height = std::max(1, static_cast<int>(std::lround(size.y * pixelsPerUnit)));
    return platform::ShrinkImage(std::move(pixels), width, height);
  }
  return pixels;
}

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

  // What `PicturesAhead` makes, on its own thread: first the pixels, which need nothing else, and then, once
  // the window's scale is known, the pictures at the size that a frame would make them.
  static PicturesAhead::Decoded DecodeAhead(const std::filesystem::path& art,
                                            const std::vector<std::string>& names,
                                            std::future<float> pixelsPerUnit,
                                            std::promise<std::shared_ptr<const platform::Image>> first) {
    PicturesAhead::Decoded decoded;
    // Its own reading of the indexes, as the library's is made only once the engine runs; the library
    // reports what is wrong with them.
    const auto pictures = ReadIndexes(art, false);
    std::vector<std::pair<PicturesAhead::Made*, Vec2>> sizes;
    bool handedOver = false;
    for (const auto& name : names) {
      if (const auto found = pictures.find(name); found != pictures.end()) {
        auto& made = decoded[found->second->file.native()];
        made.pixels = platform::LoadImage(found->second->file);
        sizes.emplace_back(&made, found->second->size);
        if (&name == &names.front() && made.pixels) {
          // Handed over before it is copied for the frames, which can wait for it.
          const auto shared = std::make_shared<const platform::Image>(std::move(*made.pixels));
          first.set_value(shared);
          handedOver = true;
          made.pixels = *shared;
        }
      }
      if (&name == &names.front() && !handedOver) first.set_value(nullptr);
    }
    if (names.empty()) first.set_value(nullptr);
    const float scale = pixelsPerUnit.get();
    if (scale > 0)
      for (auto& [made, size] : sizes) {
        if (made->pixels) made->pixels = MadeAtDrawnSize(std::move(*made->pixels), size, scale);
        made->preparedFor = scale;
      }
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
    // A thread that is not done yet is left to finish, rather than waited for.
    std::erase_if(ahead, [](const PicturesAhead& batch) { return batch.Done(); });
    decodedAhead.clear();
  }

  void Use(PicturesAhead&& pictures) { ahead.push_back(std::move(pictures)); }

  // What was made ahead of the picture, waiting for the thread that has it if need be; nothing if no thread
  // had it.
  std::optional<PicturesAhead::Made> TakeAhead(const Picture& picture) {
    for (auto batch = ahead.begin(); batch != ahead.end();) {
      if (std::ranges::find(batch->names, picture.name) == batch->names.end()) {
        ++batch;
        continue;
      }
      decodedAhead.merge(batch->Take());
      batch = ahead.erase(batch);
    }
    const auto found = decodedAhead.find(picture.file.native());
    if (found == decodedAhead.end()) return std::nullopt;
    auto made = std::move(found->second);
    decodedAhead.erase(found);
    return made;
  }

  void NoteDrawn(const std::string& name) {
    if (drawnFirst.size() < kDrawnRemembered) drawnFirst.push_back(name);
  }
  std::vector<std::string> DrawnFirst(size_t most) const {
    return {drawnFirst.begin(), drawnFirst.begin() + std::min(most, drawnFirst.size())};
  }

 private:
  // Enough for the start of a run, which is what they are asked for.
  static constexpr size_t kDrawnRemembered = 256;

  std::unordered_map<std::string, PictureRef> pictures;
  std::vector<PicturesAhead> ahead;
  PicturesAhead::Decoded decodedAhead;
  std::vector<std::string> drawnFirst;
};

PicturesAhead::PicturesAhead(std::filesystem::path art, std::vector<std::string> names) : names(names) {
  // Before the engine starts, and so before it does this itself: a large block that the thread freed first
  // would have the allocator keep the next ones in its heap.
  KeepLargeBlocksOutOfTheHeap();
  std::promise<std::shared_ptr<const platform::Image>> firstDecoded;
  first = firstDecoded.get_future();
  decoded = std::async(
      std::launch::async, [art = std::move(art), names = std::move(names), scale = pixelsPerUnit.get_future(),
                           firstDecoded = std::move(firstDecoded)]() mutable {
        return PictureLibrary::DecodeAhead(art, names, std::move(scale), std::move(firstDecoded));
      });
}

// The thread may still wait for the scale, and the future's end waits for the thread.
PicturesAhead::~PicturesAhead() {
  if (decoded.valid()) MakeFor(0);
}

void PicturesAhead::MakeFor(float scale) {
  if (!std::exchange(scaleGiven, true)) pixelsPerUnit.set_value(scale);
}

bool PicturesAhead::Done() const {
  return scaleGiven && decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<const platform::Image> PicturesAhead::FirstAsDecoded() {
  if (!first.valid()) return nullptr;
  try {
    return first.get();
  } catch (const std::future_error&) {  // the thread ended without it
    return nullptr;
  }
}

PicturesAhead::Decoded PicturesAhead::Take() {
  MakeFor(0);
  return decoded.get();
}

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
  const float pixelsPerUnit = file.empty() ? 0 : PixelsPerUnit();
  if (texture && pixelsPerUnit == preparedFor) return texture;
  // Made ahead for another window, it is made again here.
  auto& library = PerRun<PictureLibrary>();
  auto ahead = file.empty() ? std::nullopt : library.TakeAhead(*this);
  if (ahead && ahead->preparedFor != 0 && ahead->preparedFor != pixelsPerUnit) ahead.reset();
  const bool made = ahead && ahead->preparedFor != 0;
  auto pixels = ahead ? std::move(ahead->pixels).value_or(platform::Image{}) : Pixels();
  unreadable = pixels.pixels.empty();
  if (unreadable) {
    ReportMissing("picture", name);
    texture.reset();
    return texture;
  }
  if (!made) pixels = MadeAtDrawnSize(std::move(pixels), size, pixelsPerUnit);
  if (!file.empty() && preparedFor == 0) library.NoteDrawn(name);
  texture = Device().canvas->CreateTexture(pixels);
  preparedFor = pixelsPerUnit;
  return texture;
}

void UsePicturesAhead(PicturesAhead ahead) { PerRun<PictureLibrary>().Use(std::move(ahead)); }
std::vector<std::string> PicturesDrawnFirst(size_t most) { return PerRun<PictureLibrary>().DrawnFirst(most); }
PictureRef FindPicture(const std::string& name) { return PerRun<PictureLibrary>().Find(name); }
void ReleaseUnusedPictures(double idleSeconds) { PerRun<PictureLibrary>().Release(idleSeconds); }

}  // namespace palvoro
