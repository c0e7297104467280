/*
 * Draws frames without a window, putting off renderer work until a frame needs it. Textures made
 * earlier hold on to their image; the first Present or Capture starts an SdlCanvas, and frames are
 * then redirected to textures uploaded there. The functions below the class tell an offscreen
 * canvas from a window's by dynamic_cast.
 */
#include "platform/sdl/offscreen_canvas.h"

#include <utility>

#include "platform/error.h"
#include "platform/log.h"
#include "platform/sdl/sdl_canvas.h"

namespace palvoro::platform {
namespace {

struct WaitingTexture final : Texture {
  Image image;  // until it is first drawn
  std::shared_ptr<Texture> uploaded;
};

class OffscreenCanvas final : public Canvas {
 public:
  explicit OffscreenCanvas(Vec2 size) : size(size) {}

  Vec2 Size() const override { return size; }

  std::shared_ptr<Texture> CreateTexture(const Image& image) override {
    auto texture = std::make_shared<WaitingTexture>();
    texture->image = image;
    return texture;
  }

  // Paints as a window would, into a picture that Shown reads.
  void Present(const DrawList& frame) override {
    if (canvas || Start()) canvas->Present(Uploaded(frame));
  }

  Image Capture(const DrawList& frame) override {
    if (!canvas && !Start()) return {};
    return canvas->Capture(Uploaded(frame));
  }

  Image Shown() { return canvas ? canvas->Shown() : Image{}; }

 private:
  // A failed start leaves canvas null, so the next frame tries, and logs, again.
  bool Start() {
    // Set before the canvas is made, as SDL reads it when its video starts; the override priority
    // beats an SDL_VIDEODRIVER in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    try {
      canvas = std::make_unique<SdlCanvas>("", size, size);
    } catch (const DeviceError& error) {
      LogError(error.what());
    }
    return canvas != nullptr;
  }

  DrawList Uploaded(const DrawList& frame) {
    // Works on a copy, so the caller's frame keeps its waiting textures and can be drawn again.
    DrawList drawable = frame;
    for (DrawList::Batch& batch : drawable.batches) {
      if (!batch.texture) continue;
      // The cast is unchecked: a texture in the frame must come from this class's CreateTexture.
      auto& texture = static_cast<WaitingTexture&>(*batch.texture);
      // Uploads once and gives up the pixels; later frames reuse the uploaded texture.
      if (!texture.uploaded) texture.uploaded = canvas->CreateTexture(std::exchange(texture.image, {}));
      batch.texture = texture.uploaded;
    }
    return drawable;
  }

  Vec2 size;
  std::unique_ptr<SdlCanvas> canvas;
};

}  // namespace

std::unique_ptr<Canvas> MakeOffscreenCanvas(Vec2 size) { return std::make_unique<OffscreenCanvas>(size); }

Image ShownOffscreen(Canvas& canvas) {
  if (auto* offscreen = dynamic_cast<OffscreenCanvas*>(&canvas)) return offscreen->Shown();
  if (auto* window = dynamic_cast<SdlCanvas*>(&canvas)) return window->Shown();
  return {};
}

std::unique_ptr<Canvas> MakeWindowCanvas(Vec2 windowSize, Vec2 shape) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
  // A grey opening picture, so that the window is the one that the game opens.
  const auto opening = [] {
    return OpeningPicture{std::make_shared<const Image>(Image{1, 1, {128, 128, 128, 255}})};
  };
  auto canvas = std::make_unique<SdlCanvas>("", windowSize, shape, opening);
  SDL_ShowWindow(canvas->Window());
  return canvas;
}

SDL_Window* WindowOf(Canvas& canvas) {
  auto* window = dynamic_cast<SdlCanvas*>(&canvas);
  // Null for an offscreen canvas, which holds an SdlCanvas but is not one.
  return window ? window->Window() : nullptr;
}

bool PaintsInPlace(Canvas& canvas) {
  auto* window = dynamic_cast<SdlCanvas*>(&canvas);
  return window && window->PaintsInPlace();
}

}  // namespace palvoro::platform
