#include <SDL_image.h>
#include <png.h>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/owned.h"

namespace palvoro::platform {
namespace {

constexpr size_t kLargestSide = 8192;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// 0 beyond the end.
size_t BigEndian(std::string_view bytes, size_t at, size_t size) {
  if (at + size > bytes.size()) return 0;
  size_t value = 0;
  for (unsigned char byte : bytes.substr(at, size)) value = value << 8 | byte;
  return value;
}

// Read from the header alone, before any memory is spent on the picture. 0 for other formats.
size_t ClaimedLongerSide(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
  if (!bytes.starts_with("\xFF\xD8")) return 0;
  for (size_t at = 2; BigEndian(bytes, at, 1) == 0xFF; at += 2 + BigEndian(bytes, at + 2, 2)) {
    const size_t marker = BigEndian(bytes, at + 1, 1);
    const bool startsFrame = marker >= 0xC0 && marker <= 0xC2;
    if (startsFrame) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
  }
  return 0;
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

std::optional<Image> DecodeImage(std::string_view bytes) {
  const size_t side = ClaimedLongerSide(bytes);
  if (side == 0 || side > kLargestSide) return std::nullopt;
  if (bytes.starts_with("\x89PNG") && !IsWholePng(bytes)) return std::nullopt;
  const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), true));
  if (!decoded) return std::nullopt;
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
