// Drawing: images in memory, textures on the display, and the list of triangles that makes a frame.
// Everything here is in pixels, from the top left of the game's picture.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace palvoro::platform {

// Rows from the top, four bytes a pixel (red, green, blue, alpha), alpha premultiplied.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

// How big a picture may be, judged before any of it is decoded. The defaults fit the game's own art.
struct ImageBounds {
  size_t longestSide = 8192;
  size_t mostPixels = size_t{8192} * 8192;
};

// PNG or JPEG. The size is the one that the decoder itself reads from the header, and bytes of another
// format, or a size beyond the bounds, give nothing before a pixel is decoded. The work is bounded too,
// whatever the bytes: a progressive JPEG may have a few dozen scans, a PNG's image data may not go on much
// beyond its last row, and its texts, colour profiles and other extra chunks are passed over unread. Safe on
// any thread.
std::optional<Image> DecodeImage(std::string_view bytes, const ImageBounds& bounds = {});
// Scaled down, each pixel the average of those it covers, until no side is longer than `longestSide`. A
// picture that fits comes back as it was.
Image ShrinkImage(Image image, int longestSide);
std::optional<Image> LoadImage(const std::filesystem::path& file);
// Opaque 24-bit RGB, or with its alpha (then not premultiplied, as PNG has it).
enum class PngAlpha { Dropped, Kept };
std::string EncodePng(const Image& image, PngAlpha alpha = PngAlpha::Dropped);

// An image on the display, smooth at any size. It may outlive its canvas.
class Texture {
 public:
  virtual ~Texture() = default;
};

struct Vertex {
  Vec2 position;
  uint8_t r, g, b, a;  // premultiplied; with an alpha of 0 the colour is added
  Vec2 uv;             // 0 to 1 across the texture

  bool operator==(const Vertex&) const = default;
};

// A frame, back to front. Every four vertices are a quad, listed around its edge.
struct DrawList {
  struct Batch {
    std::shared_ptr<Texture> texture;  // none: plain colour
    std::optional<Rect> clip;
    size_t firstVertex = 0;
    size_t vertexCount = 0;

    bool operator==(const Batch&) const = default;
  };
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
  // The vertices before this one lie under a dimming that covers the whole picture; 0 when none does.
  size_t covered = 0;

  bool operator==(const DrawList&) const = default;
};

// Where the game's picture goes. Its shape is fixed; a window of another shape gets bars around it.
class Canvas {
 public:
  virtual ~Canvas() = default;

  // The picture's present size, without the bars.
  virtual Vec2 Size() const = 0;
  // Where a pixel of the picture lies in the window, in the window's coordinates, in which the mouse reports:
  // the bars come before it. Without a window, the picture is all there is.
  virtual Vec2 ToWindow(Vec2 point) const { return point; }
  virtual std::shared_ptr<Texture> CreateTexture(const Image& image) = 0;
  virtual void Present(const DrawList& frame) = 0;
  // Draws a frame without showing it and reads it back.
  virtual Image Capture(const DrawList& frame) = 0;
};

}  // namespace palvoro::platform
