// A canvas that draws into a window, with bars where the window is not of the picture's shape.
#pragma once

#include <SDL.h>

#include <atomic>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/graphics.h"
#include "platform/owned.h"
#include "platform/sdl/present.h"
#include "platform/sdl/sdl_subsystem.h"
#include "platform/window.h"

namespace palvoro::platform {

class SdlCanvas final : public Canvas {
 public:
  // What to show in the window while the renderer starts; it may give no picture.
  using Opening = std::function<OpeningPicture()>;

  // The window shows with the opening picture, where the display can show one before the renderer has
  // started, or else with the first picture presented in it. Throws a DeviceError when there is nothing to
  // draw on.
  SdlCanvas(const std::string& title, Vec2 size, Vec2 shape, const Opening& opening = {});
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  Vec2 Size() const override;
  std::shared_ptr<Texture> CreateTexture(const Image& image) override;
  void Present(const DrawList& frame) override;
  Image Capture(const DrawList& frame) override;
  // The picture that the window shows now, read back; empty before the first frame.
  Image Shown();
  // Whether frames are painted by parts straight into the window's back buffer and copied from it in place,
  // rather than swapped in whole.
  bool PaintsInPlace() const { return presenter && presenter->Path() == PresentPath::InPlace; }

  SDL_Window* Window() const { return window.get(); }
  // The size of the picture, without the bars, where the window has this many pixels.
  static Vec2 PictureSizeIn(Vec2 output, Vec2 shape);
  // From the window's coordinates, in which the mouse reports, to the picture's pixels.
  Vec2 ToPicture(Vec2 point) const;
  Vec2 ToWindow(Vec2 point) const override;

 private:
  SDL_Rect Viewport() const;
  // Paints the parts `areas` of the frame (in the picture's pixels) into a picture of the size of `whole`.
  void Paint(const DrawList& frame, const SDL_Rect& whole, std::span<const Rect> areas);
  // Takes the in-place copy where it suits the renderer, or else whole frames.
  void ChoosePresenter();
  // Notes, as SDL hears of it, that the window may have lost its pixels.
  static int WatchForLoss(void* canvas, SDL_Event* event);
  void ShowOnceDrawn();
  // Makes the window and its renderer, having shown the opening picture in it before the renderer starts;
  // leaves both empty where that cannot be done.
  void OpenWithOpening(const std::string& title, Vec2 size, const Opening& opening);
  void ShowOpening(const Image& picture, float overhang);

  Vec2 shape;
  SdlSubsystem video{SDL_INIT_VIDEO};
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
  std::shared_ptr<SDL_Renderer> renderer;  // textures watch it, to know whether they have outlived it
  std::vector<Vertex> cut;                 // the frame's quads, each cut to what its picture paints
  std::vector<SDL_Vertex> vertices;
  std::vector<int> quadIndices;
  std::vector<int> someIndices;
  std::unique_ptr<Presenter> presenter;
  Uint32 windowId = 0;
  std::atomic<bool> lost = false;
  bool mapped = false;
};

}  // namespace palvoro::platform
