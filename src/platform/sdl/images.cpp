#include <SDL_image.h>
#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdio>
// After <cstdio>, which it needs.
#include <jpeglib.h>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/owned.h"

namespace palvoro::platform {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

enum class Format { Unknown, Png, Jpeg };

struct Size {
  size_t width = 0, height = 0;
};

Format FormatOf(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return Format::Png;
  if (bytes.starts_with("\xFF\xD8")) return Format::Jpeg;
  return Format::Unknown;
}

// 0 beyond the end.
size_t BigEndian(std::string_view bytes, size_t at, size_t size) {
  if (at + size > bytes.size()) return 0;
  size_t value = 0;
  for (unsigned char byte : bytes.substr(at, size)) value = value << 8 | byte;
  return value;
}

std::optional<Size> PngSize(std::string_view bytes) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  const Size size{png.width, png.height};
  png_image_free(&png);
  return size;
}

struct JpegError {
  jpeg_error_mgr manager;
  jmp_buf escape;
};

// The library leaves by a long jump on any error, so nothing here may need destroying.
std::optional<Size> JpegSize(std::string_view bytes) {
  jpeg_decompress_struct info{};
  JpegError error{};
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = [](j_common_ptr common) {
    longjmp(reinterpret_cast<JpegError*>(common->err)->escape, 1);
  };
  error.manager.output_message = [](j_common_ptr) {};
  if (setjmp(error.escape)) {
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&info, true);
  const Size size{info.image_width, info.image_height};
  jpeg_destroy_decompress(&info);
  return size;
}

// The size as the decoder itself reads it from the header, before a byte of the picture is decoded: a size
// found by walking the file any other way may not be the one that the decoder goes by.
std::optional<Size> HeaderSize(Format format, std::string_view bytes) {
  switch (format) {
    case Format::Png: return PngSize(bytes);
    case Format::Jpeg: return JpegSize(bytes);
    case Format::Unknown: return std::nullopt;
  }
  return std::nullopt;
}

// The loader reads on past the end of a picture that breaks off, finding the last chunk again and again, so
// each chunk must be there in full up to the closing one.
bool IsWholePng(std::string_view bytes) {
  constexpr size_t kSignature = 8, kFraming = 12;  // length, type and check
  for (size_t at = kSignature; at + kFraming <= bytes.size();) {
    const size_t length = BigEndian(bytes, at, 4);
    if (length > bytes.size() - at - kFraming) return false;
    if (bytes.substr(at + 4, 4) == "IEND") return true;
    at += kFraming + length;
  }
  return false;
}

}  // namespace

std::optional<Image> DecodeImage(std::string_view bytes, const ImageBounds& bounds) {
  const Format format = FormatOf(bytes);
  const auto size = HeaderSize(format, bytes);
  if (!size || size->width == 0 || size->height == 0 || size->width > bounds.longestSide ||
      size->height > bounds.longestSide || size->width * size->height > bounds.mostPixels)
    return std::nullopt;
  if (format == Format::Png && !IsWholePng(bytes)) return std::nullopt;
  // The loader of the format itself: the general one guesses the format again by its own checks, and can take
  // a JPEG with text before its first marker for an SVG drawing.
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  const Surface decoded(format == Format::Png ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source));
  SDL_RWclose(source);
  if (!decoded || static_cast<size_t>(decoded->w) != size->width ||
      static_cast<size_t>(decoded->h) != size->height)
    return std::nullopt;
  Image image{decoded->w, decoded->h, std::vector<uint8_t>(4 * decoded->w * decoded->h)};
  // A picture without alpha or a transparent colour, such as a photo, is opaque and so premultiplied already:
  // it needs one pass only.
  if (decoded->format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(decoded.get())) {
    const bool converted =
        SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGB24, decoded->pixels, decoded->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.pixels.data(), 4 * image.width) == 0;
    return converted ? std::optional(std::move(image)) : std::nullopt;
  }
  const Surface converted(decoded->format->format == SDL_PIXELFORMAT_RGBA32
                              ? nullptr
                              : SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  const SDL_Surface* rgba = converted ? converted.get() : decoded.get();
  if (rgba->format->format != SDL_PIXELFORMAT_RGBA32) return std::nullopt;
  // Offered for this format only, which has its alpha where ours has.
  constexpr auto kFormat = SDL_PIXELFORMAT_ARGB8888;
  SDL_PremultiplyAlpha(image.width, image.height, kFormat, rgba->pixels, rgba->pitch, kFormat,
                       image.pixels.data(), 4 * image.width);
  return image;
}

Image ShrinkImage(Image image, int longestSide) {
  const int longer = std::max(image.width, image.height);
  if (longer <= longestSide || longestSide <= 0) return image;
  const auto scaled = [&](int side) { return std::max(1, side * longestSide / longer); };
  Image small{scaled(image.width), scaled(image.height)};
  small.pixels.reserve(4 * small.width * small.height);
  // Each pixel is the average of the block of pixels that it covers; with alpha premultiplied that is right.
  for (int y = 0; y < small.height; ++y) {
    const int top = y * image.height / small.height, bottom = (y + 1) * image.height / small.height;
    for (int x = 0; x < small.width; ++x) {
      const int left = x * image.width / small.width, right = (x + 1) * image.width / small.width;
      std::array<uint64_t, 4> sum{};
      for (int row = top; row < bottom; ++row)
        for (int column = left; column < right; ++column)
          for (int i = 0; i < 4; ++i) sum[i] += image.pixels[4 * (row * image.width + column) + i];
      const uint64_t count = static_cast<uint64_t>(bottom - top) * (right - left);
      for (int i = 0; i < 4; ++i) small.pixels.push_back(static_cast<uint8_t>((sum[i] + count / 2) / count));
    }
  }
  return small;
}

std::optional<Image> LoadImage(const std::filesystem::path& file) {
  return DecodeImage(ReadFile(file).value_or(""));
}

std::string EncodePng(const Image& image) {
  if (image.pixels.empty()) return {};
  std::vector<uint8_t> rgb(3 * image.width * image.height);
  SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), 4 * image.width,
                    SDL_PIXELFORMAT_RGB24, rgb.data(), 3 * image.width);
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(image.width),
                .height = static_cast<png_uint_32>(image.height),
                .format = PNG_FORMAT_RGB,
                .flags = PNG_IMAGE_FLAG_FAST};
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  const bool written = png_image_write_to_memory(&png, bytes.data(), &size, false, rgb.data(), 0, nullptr);
  bytes.resize(written ? size : 0);
  return bytes;
}

}  // namespace palvoro::platform
