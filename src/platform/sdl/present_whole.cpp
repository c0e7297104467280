// Whole frames: the picture is kept in a texture of its own, into which only what changed is painted; each
// Show clears the back buffer to the bars, copies the whole texture into it and swaps it in, so every present
// puts the whole window on the screen, in step with the display where it has vsync.

#include <optional>
#include <vector>

#include "platform/damage.h"
#include "platform/owned.h"
#include "platform/sdl/present.h"

namespace palvoro::platform {
namespace {

class WholeFrames final : public Presenter {
 public:
  WholeFrames(SDL_Renderer* renderer, PaintParts paint) : renderer(renderer), paint(std::move(paint)) {}

  void Paint(const DrawList& frame, const SDL_Rect& viewport, Vec2) override {
    const SDL_Rect whole{0, 0, viewport.w, viewport.h};
    const Rect picture{{}, {whole.w, whole.h}};
    if (!kept || keptSize != Vec2(whole.w, whole.h)) {
      kept.reset(
          SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, whole.w, whole.h));
      keptSize = {whole.w, whole.h};
      keptFrame.reset();
      if (kept) {
        SDL_SetTextureBlendMode(kept.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(kept.get(), SDL_ScaleModeNearest);
      }
    }
    if (kept && SDL_SetRenderTarget(renderer, kept.get()) == 0) {
      const std::vector<Rect> areas =
          keptFrame ? ChangedAreas(*keptFrame, frame, picture) : std::vector<Rect>{picture};
      paint(frame, whole, areas);
      keptFrame = frame;
      SDL_SetRenderTarget(renderer, nullptr);
      ClearToBars();
      SDL_RenderCopy(renderer, kept.get(), nullptr, &viewport);
    } else {
      // A display that cannot keep a picture paints every frame whole.
      kept.reset();
      ClearToBars();
      const Rect everything[] = {picture};
      paint(frame, viewport, everything);
    }
  }

  void Show() override { SDL_RenderPresent(renderer); }

  // The swap already sends the whole window. The kept picture is painted whole again as well, as a reset of
  // the renderer's targets, one of the ways of losing it, empties the texture.
  void Lose() override { keptFrame.reset(); }

  Image Shown() override {
    if (!kept || !keptFrame) return {};
    Image image{static_cast<int>(keptSize.x), static_cast<int>(keptSize.y), {}};
    image.pixels.resize(4u * image.width * image.height);
    const SDL_Rect whole{0, 0, image.width, image.height};
    const bool read = SDL_SetRenderTarget(renderer, kept.get()) == 0 &&
                      SDL_RenderReadPixels(renderer, &whole, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                                           4 * image.width) == 0;
    SDL_SetRenderTarget(renderer, nullptr);
    return read ? image : Image{};
  }

  PresentPath Path() const override { return PresentPath::Whole; }

 private:
  void ClearToBars() {
    SDL_SetRenderDrawColor(renderer, kBarColour.r, kBarColour.g, kBarColour.b, kBarColour.a);
    SDL_RenderClear(renderer);
  }

  SDL_Renderer* renderer;
  PaintParts paint;
  Owned<SDL_Texture, SDL_DestroyTexture> kept;
  Vec2 keptSize;
  std::optional<DrawList> keptFrame;  // what `kept` holds
};

}  // namespace

std::unique_ptr<Presenter> MakeWholeFramePresenter(SDL_Renderer* renderer, PaintParts paint) {
  return std::make_unique<WholeFrames>(renderer, std::move(paint));
}

}  // namespace palvoro::platform
