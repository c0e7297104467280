#include "platform/sdl/sdl_canvas.h"

#include <SDL_opengl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <span>

#include "platform/error.h"
#include "platform/log.h"
#include "platform/sdl/present.h"
#include "platform/sdl/x11_window.h"
#include "platform/shrink.h"
#include "platform/visible_part.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded. Once it is unloaded, what it holds for good looks like a leak of ours.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace palvoro::platform {
namespace {

constexpr SDL_Color kBars = kBarColour;
// Leans towards the larger of two mipmaps: pictures stay crisp, and still do not shimmer.
constexpr float kMipmapBias = -0.5f;

// Below this share of its own size a texture samples its smaller copies; at or above it, the mipmap bias
// keeps it on the full-size level, where it looks the same with smaller copies or without.
constexpr float kMipmapScale = 0.8f;

struct SdlTexture final : Texture {
  SdlTexture(SDL_Texture* texture, std::weak_ptr<SDL_Renderer> renderer, Vec2 size, Rect painted)
      : texture(texture), renderer(renderer), size(size), painted(painted) {}
  ~SdlTexture() override {
    if (texture && !renderer.expired()) SDL_DestroyTexture(texture);
  }

  SDL_Texture* texture;  // none if the display refused it
  std::weak_ptr<SDL_Renderer> renderer;
  Vec2 size;
  Rect painted;  // outside it the picture is clear
  bool mipmapped = false;
};

SDL_BlendMode Premultiplied() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// SDL's renderer has no mipmaps, but lets us at the texture underneath. The smaller copies are made on the
// processor: a software renderer would first have to compile the code that makes them, which holds up the
// frame that first needs them by a tenth of a second or more.
void AddMipmaps(SDL_Texture* texture) {
  const auto read = reinterpret_cast<decltype(&glGetTexImage)>(SDL_GL_GetProcAddress("glGetTexImage"));
  const auto measure = reinterpret_cast<decltype(&glGetTexLevelParameteriv)>(
      SDL_GL_GetProcAddress("glGetTexLevelParameteriv"));
  const auto store = reinterpret_cast<decltype(&glPixelStorei)>(SDL_GL_GetProcAddress("glPixelStorei"));
  const auto upload = reinterpret_cast<decltype(&glTexImage2D)>(SDL_GL_GetProcAddress("glTexImage2D"));
  const auto set = reinterpret_cast<decltype(&glTexParameterf)>(SDL_GL_GetProcAddress("glTexParameterf"));
  if (!read || !measure || !store || !upload || !set || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0)
    return;
  Image level;
  measure(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &level.width);
  measure(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &level.height);
  if (level.width > 0 && level.height > 0) {
    level.pixels.resize(4u * level.width * level.height);
    // SDL leaves the row lengths of its last upload and read behind.
    store(GL_PACK_ROW_LENGTH, 0);
    store(GL_PACK_ALIGNMENT, 4);
    store(GL_UNPACK_ROW_LENGTH, 0);
    read(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.pixels.data());
    for (int index = 1; level.width > 1 || level.height > 1; ++index) {
      level = ShrinkImage(std::move(level), std::max(1, level.width / 2), std::max(1, level.height / 2));
      upload(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
             level.pixels.data());
    }
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipmapBias);
  }
  SDL_GL_UnbindTexture(texture);
}

// Whether some quad of the batch shows its part of the texture at less than kMipmapScale of its size.
bool DrawnSmaller(const SdlTexture& texture, std::span<const Vertex> quads) {
  const auto shrinks = [&](const Vertex& from, const Vertex& to) {
    const Vec2 drawn = to.position - from.position;
    const Vec2 texels = (to.uv - from.uv) * texture.size;
    if (drawn.x == 0 && drawn.y == 0) return false;  // a quad drawn as a line or a point shows nothing
    const float scale = kMipmapScale * kMipmapScale;
    return drawn.x * drawn.x + drawn.y * drawn.y < scale * (texels.x * texels.x + texels.y * texels.y);
  };
  for (size_t first = 0; first + 3 < quads.size(); first += 4)
    if (shrinks(quads[first], quads[first + 1]) || shrinks(quads[first + 1], quads[first + 2])) return true;
  return false;
}

// Whether a quad may cover a pixel of `area`.
bool Touches(std::span<const Vertex> quad, const Rect& area) {
  Rect box{quad[0].position, quad[0].position};
  for (const Vertex& corner : quad.subspan(1)) box = box.Union({corner.position, corner.position});
  return box.min.x <= area.max.x + 1 && box.max.x >= area.min.x - 1 && box.min.y <= area.max.y + 1 &&
         box.max.y >= area.min.y - 1;
}

int Round(float value) { return RoundToPixels(value); }

Vec2 OutputSize(SDL_Renderer* renderer) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  return {width, height};
}

}  // namespace

SdlCanvas::SdlCanvas(const std::string& title, Vec2 size, Vec2 shape, const Opening& opening) : shape(shape) {
  if (!video.started) throw DeviceError(fmt::format("There is no display to play on ({}).", SDL_GetError()));
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // With shaders, SDL compiles a dozen programs as it starts, for pixel formats that the game never draws,
  // and the OpenGL library keeps each of them (9 MB on a software renderer). Without, only what is drawn is
  // made, and pictures come out the same.
  SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
  // Nothing is drawn by depth or stencil, so the window's picture needs no buffers for them.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  if (opening) OpenWithOpening(title, size, opening);
  if (!renderer) {
    window = {SDL_CreateWindow(
                  title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Round(size.x), Round(size.y),
                  SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
              SDL_DestroyWindow};
    if (window) {
      renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>(
          SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    }
  }
  if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), Premultiplied()) != 0) {
    throw DeviceError(fmt::format("The display cannot draw with OpenGL ({}).", SDL_GetError()));
  }
  windowId = SDL_GetWindowID(window.get());
  SDL_AddEventWatch(WatchForLoss, this);
}

// On an X display the window can be made without OpenGL, and shown at once, while the OpenGL library loads as
// the renderer is made; on a software renderer that takes most of the time to the first frame.
void SdlCanvas::OpenWithOpening(const std::string& title, Vec2 size, const Opening& opening) {
  SDL_Window* early = OpenX11WindowForOpenGl(title, Round(size.x), Round(size.y));
  if (!early) return;
  window = {early, DestroyX11Window};
  {
    const std::jthread loading = LoadOpenGlAhead(window.get());
    if (const OpeningPicture shown = opening(); shown.picture) ShowOpening(*shown.picture, shown.overhang);
  }
  renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>(
      SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
  if (renderer) return;
  LogWarning(fmt::format("OpenGL cannot draw in a window made before it: {}", SDL_GetError()));
  window.reset();
  mapped = false;
}

// Cut about its centre to the shape that it covers, as a backdrop is, with bars beside it. It is painted on
// the processor and sent to the display as it is.
void SdlCanvas::ShowOpening(const Image& picture, float overhang) {
  // Else SDL would make a renderer of its own to paint the window with, and load OpenGL to do it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* surface = SDL_GetWindowSurface(window.get());
  if (!surface || picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != 4u * picture.width * picture.height)
    return;
  const Vec2 size = PictureSizeIn({surface->w, surface->h}, shape);
  SDL_Rect viewport{(surface->w - static_cast<int>(size.x)) / 2, (surface->h - static_cast<int>(size.y)) / 2,
                    static_cast<int>(size.x), static_cast<int>(size.y)};
  const float scale =
      std::max((size.x + 2 * overhang) / picture.width, (size.y + 2 * overhang) / picture.height);
  const int cutWidth = std::clamp(Round(size.x / scale), 1, picture.width);
  const int cutHeight = std::clamp(Round(size.y / scale), 1, picture.height);
  const int cutLeft = (picture.width - cutWidth) / 2;
  const int cutTop = (picture.height - cutHeight) / 2;
  // Only the part that shows is read, where it lies.
  const Owned<SDL_Surface, SDL_FreeSurface> cut(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(&picture.pixels[4u * (static_cast<size_t>(cutTop) * picture.width + cutLeft)]),
      cutWidth, cutHeight, 32, 4 * picture.width, SDL_PIXELFORMAT_RGBA32));
  const Owned<SDL_Surface, SDL_FreeSurface> scaled(
      SDL_CreateRGBSurfaceWithFormat(0, viewport.w, viewport.h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!cut || !scaled || SDL_SoftStretchLinear(cut.get(), nullptr, scaled.get(), nullptr) != 0) return;
  SDL_SetSurfaceBlendMode(scaled.get(), SDL_BLENDMODE_NONE);
  if (viewport.w < surface->w || viewport.h < surface->h)
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, kBars.r, kBars.g, kBars.b));
  if (SDL_BlitSurface(scaled.get(), nullptr, surface, &viewport) != 0) return;
  SDL_ShowWindow(window.get());
  mapped = true;
  if (!SendX11WindowSurface(window.get())) LogWarning("The window refused its opening picture");
}

Vec2 SdlCanvas::PictureSizeIn(Vec2 output, Vec2 shape) {
  const Vec2 size = shape * std::min(output.x / shape.x, output.y / shape.y);
  return {std::max(1, Round(size.x)), std::max(1, Round(size.y))};
}

SDL_Rect SdlCanvas::Viewport() const {
  const Vec2 output = OutputSize(renderer.get());
  const Vec2 size = PictureSizeIn(output, shape);
  const int width = static_cast<int>(size.x);
  const int height = static_cast<int>(size.y);
  return {(Round(output.x) - width) / 2, (Round(output.y) - height) / 2, width, height};
}

Vec2 SdlCanvas::Size() const {
  const SDL_Rect viewport = Viewport();
  return {viewport.w, viewport.h};
}

Vec2 SdlCanvas::ToPicture(Vec2 point) const {
  int width = 1;
  SDL_GetWindowSize(window.get(), &width, nullptr);
  const SDL_Rect viewport = Viewport();
  return point * (OutputSize(renderer.get()).x / width) - Vec2(viewport.x, viewport.y);
}

Vec2 SdlCanvas::ToWindow(Vec2 point) const {
  int width = 1;
  SDL_GetWindowSize(window.get(), &width, nullptr);
  const SDL_Rect viewport = Viewport();
  return (point + Vec2(viewport.x, viewport.y)) * (width / OutputSize(renderer.get()).x);
}

std::shared_ptr<Texture> SdlCanvas::CreateTexture(const Image& image) {
  SDL_Texture* texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           image.width, image.height);
  if (texture) {
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), 4 * image.width);
    SDL_SetTextureBlendMode(texture, Premultiplied());
  } else {
    LogWarning(fmt::format("No texture of {}x{}: {}", image.width, image.height, SDL_GetError()));
  }
  // Smaller copies are made when the texture is first drawn smaller than it is: most never are, such as
  // labels, and on a software renderer making them costs more than the upload.
  return std::make_shared<SdlTexture>(texture, renderer, Vec2(image.width, image.height), PaintedPart(image));
}

void SdlCanvas::Paint(const DrawList& frame, const SDL_Rect& whole, std::span<const Rect> areas) {
  // Each textured quad is cut down to the part of its picture that paints something: the clear rest costs the
  // software renderer as much as the rest, and shows nothing.
  cut.assign(frame.vertices.begin(), frame.vertices.end());
  for (const DrawList::Batch& batch : frame.batches) {
    const auto* source = static_cast<const SdlTexture*>(batch.texture.get());
    if (!source || batch.firstVertex + batch.vertexCount > cut.size()) continue;
    for (size_t first = batch.firstVertex; first + 4 <= batch.firstVertex + batch.vertexCount; first += 4)
      CutToPaintedPart(std::span(cut).subspan(first).first<4>(), source->painted, source->size);
  }
  vertices.clear();
  for (const Vertex& v : cut) {
    // SDL drops a whole batch for one coordinate that rounding has pushed off the texture.
    vertices.push_back({{v.position.x, v.position.y},
                        {v.r, v.g, v.b, v.a},
                        {std::clamp(v.uv.x, 0.0f, 1.0f), std::clamp(v.uv.y, 0.0f, 1.0f)}});
  }
  for (int first = std::ssize(quadIndices) / 6 * 4; first < std::ssize(vertices); first += 4) {
    quadIndices.insert(quadIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }

  SDL_Renderer* out = renderer.get();
  SDL_RenderSetViewport(out, &whole);
  const Rect picture{{}, {whole.w, whole.h}};
  for (const Rect& area : areas) {
    const bool everything = area == picture;
    const SDL_Rect areaPixels = ToPixelBox(area);
    SDL_RenderSetClipRect(out, &areaPixels);
    // Opaque, so it needs no blending.
    SDL_SetRenderDrawColor(out, kBars.r, kBars.g, kBars.b, kBars.a);
    SDL_SetRenderDrawBlendMode(out, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(out, nullptr);
    SDL_SetRenderDrawBlendMode(out, Premultiplied());
    for (const DrawList::Batch& batch : frame.batches) {
      auto* const source = static_cast<SdlTexture*>(batch.texture.get());
      SDL_Texture* texture = source ? source->texture : nullptr;
      const Rect clipped = area.Intersection(batch.clip.value_or(picture));
      const SDL_Rect clip = ToPixelBox(clipped);
      if (SDL_RectEmpty(&clip) || (source && !texture)) continue;
      const auto quads = std::span(frame.vertices).subspan(batch.firstVertex, batch.vertexCount);
      const auto drawn = std::span(cut).subspan(batch.firstVertex, batch.vertexCount);
      // Quads that lie wholly outside the area are left out, as the clip would hide them anyway.
      const int* indices = quadIndices.data() + batch.firstVertex / 4 * 6;
      int indexCount = static_cast<int>(batch.vertexCount / 4 * 6);
      if (!everything) {
        someIndices.clear();
        for (size_t first = 0; first + 3 < quads.size(); first += 4)
          if (Touches(drawn.subspan(first, 4), clipped)) {
            const int vertex = static_cast<int>(batch.firstVertex + first);
            someIndices.insert(someIndices.end(),
                               {vertex, vertex + 1, vertex + 2, vertex, vertex + 2, vertex + 3});
          }
        if (someIndices.empty()) continue;
        indices = someIndices.data();
        indexCount = std::ssize(someIndices);
      }
      if (texture && !source->mipmapped && DrawnSmaller(*source, quads)) {
        AddMipmaps(texture);
        source->mipmapped = true;
      }
      SDL_RenderSetClipRect(out, &clip);
      SDL_RenderGeometry(out, texture, vertices.data(), std::ssize(vertices), indices, indexCount);
    }
  }
  SDL_RenderSetClipRect(out, nullptr);
}

SdlCanvas::~SdlCanvas() { SDL_DelEventWatch(WatchForLoss, this); }

int SdlCanvas::WatchForLoss(void* canvas, SDL_Event* event) {
  auto& self = *static_cast<SdlCanvas*>(canvas);
  const bool ours = event->type != SDL_WINDOWEVENT || event->window.windowID == self.windowId;
  if (ours && LosesPicture(*event)) self.lost = true;
  return 0;
}

void SdlCanvas::ChoosePresenter() {
  const char* forcedBy = std::getenv(kPresentPathVariable);
  const std::string_view forced = forcedBy ? forcedBy : "";
  if (!forced.empty() && forced != "whole" && forced != "copy")
    LogWarning(fmt::format("{} is \"{}\", which is neither \"whole\" nor \"copy\"; it is left out.",
                           kPresentPathVariable, forced));
  const auto paint = [this](const DrawList& frame, const SDL_Rect& whole, std::span<const Rect> areas) {
    Paint(frame, whole, areas);
  };
  const auto name = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
  const auto* named = name ? reinterpret_cast<const char*>(name(GL_RENDERER)) : nullptr;
  const std::string_view glRenderer = named ? named : "";
  presenter = MakeInPlacePresenter(window.get(), renderer.get(), paint);
  if (ChoosePresentPath(glRenderer, presenter != nullptr, forced) == PresentPath::Whole)
    presenter = MakeWholeFramePresenter(renderer.get(), paint);
  LogDebug(fmt::format("Frames reach the window {} (OpenGL renderer: {})",
                       presenter->Path() == PresentPath::Whole ? "whole" : "by parts copied in place",
                       glRenderer));
}

void SdlCanvas::Present(const DrawList& frame) {
  if (!presenter) ChoosePresenter();
  if (lost.exchange(false)) presenter->Lose();
  presenter->Paint(frame, Viewport(), OutputSize(renderer.get()));
  if (!mapped) ShowOnceDrawn();
  presenter->Show();
}

Image SdlCanvas::Shown() { return presenter ? presenter->Shown() : Image{}; }

// Shown any sooner, the window would stand empty while the first picture is made, and on a software renderer
// that takes a while. So the picture is finished first, and the window then has it to show at once.
void SdlCanvas::ShowOnceDrawn() {
  SDL_RenderFlush(renderer.get());
  if (const auto finish = reinterpret_cast<decltype(&glFinish)>(SDL_GL_GetProcAddress("glFinish"))) finish();
  SDL_ShowWindow(window.get());
  mapped = true;
}

Image SdlCanvas::Capture(const DrawList& frame) {
  const SDL_Rect viewport = Viewport();
  const SDL_Rect whole{0, 0, viewport.w, viewport.h};
  const Owned<SDL_Texture, SDL_DestroyTexture> target(
      SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, whole.w, whole.h));
  Image image{whole.w, whole.h, std::vector<uint8_t>(4 * whole.w * whole.h)};
  bool captured = target && SDL_SetRenderTarget(renderer.get(), target.get()) == 0;
  if (captured) {
    const Rect everything[] = {Rect{{}, {whole.w, whole.h}}};
    Paint(frame, whole, everything);
    captured = SDL_RenderReadPixels(renderer.get(), &whole, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                                    4 * whole.w) == 0;
    SDL_SetRenderTarget(renderer.get(), nullptr);
  }
  if (captured) return image;
  LogError(fmt::format("The picture cannot be read back: {}", SDL_GetError()));
  return {};
}

}  // namespace palvoro::platform
