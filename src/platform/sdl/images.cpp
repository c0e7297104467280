#include <SDL_surface.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <climits>
#include <csetjmp>
#include <cstdio>
// After <cstdio>, which it needs.
#include <jpeglib.h>

#include "platform/files.h"
#include "platform/graphics.h"

namespace palvoro::platform {
namespace {

enum class Format { Unknown, Png, Jpeg };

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

// Most scans that a progressive JPEG needs: encoders write ten or so. Each scan walks the whole picture
// again, so a file that repeats one thousands of times would keep a core busy for seconds.
constexpr int kMostJpegScans = 40;
// Compressed image data that may follow the last row of a PNG, beyond the piece being read: the end of the
// stream and its check. Anything more would only be inflated to be thrown away.
constexpr size_t kPngSlackBytes = 4 << 10;
// A PNG is handed to the decoder a piece at a time, so that it stops soon after its last row; inflated at the
// greatest ratio that deflate allows, a piece makes 4 MB at most.
constexpr size_t kPngPieceBytes = 4 << 10;
// Colour profiles, texts and other chunks are passed over, so none of their bytes is kept or inflated; this
// bounds the few that are read (the palette and transparency).
constexpr png_alloc_size_t kPngMostChunkBytes = 64 << 10;

// The library leaves by a long jump on any error, so nothing on the way from the jump's setting to an error
// may need destroying: the state that either decoder keeps lives in a struct that its caller owns.
struct PngRead {
  png_structp png = nullptr;
  png_infop info = nullptr;
  const ImageBounds* bounds = nullptr;
  Image image;
  int lastPass = 0;
  bool whole = false;
  bool withAlpha = false;

  ~PngRead() { png_destroy_read_struct(&png, &info, nullptr); }
};

void OnPngInfo(png_structp png, png_infop info) {
  auto& read = *static_cast<PngRead*>(png_get_progressive_ptr(png));
  const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
  if (width == 0 || height == 0 || width > read.bounds->longestSide || height > read.bounds->longestSide ||
      size_t{width} * height > read.bounds->mostPixels)
    png_error(png, "too big");
  const int type = png_get_color_type(png, info);
  read.withAlpha = (type & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  if (!(type & PNG_COLOR_MASK_ALPHA)) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != 4 * size_t{width}) png_error(png, "unexpected layout");
  read.lastPass = passes - 1;
  read.image = {static_cast<int>(width), static_cast<int>(height),
                std::vector<uint8_t>(4 * size_t{width} * height)};
}

// Every pass is handed over row by row, from the first row to the last, each row either with what the pass
// adds to it or with nothing; the picture is whole with the last row of the last pass.
void OnPngRow(png_structp png, png_bytep row, png_uint_32 number, int pass) {
  auto& read = *static_cast<PngRead*>(png_get_progressive_ptr(png));
  if (number >= static_cast<png_uint_32>(read.image.height)) return;
  if (row)
    png_progressive_combine_row(png, read.image.pixels.data() + 4 * size_t{number} * read.image.width, row);
  if (number + 1 == static_cast<png_uint_32>(read.image.height) && pass == read.lastPass) read.whole = true;
}

// Where the image data ends, and how much of it lies beyond `at`.
size_t PngDataAfter(std::string_view bytes, size_t at) {
  constexpr size_t kSignature = 8, kFraming = 12;
  size_t after = 0;
  for (size_t chunk = kSignature; chunk + kFraming <= bytes.size();) {
    const size_t length = BigEndian(bytes, chunk, 4);
    if (length > bytes.size() - chunk - kFraming) break;
    if (bytes.substr(chunk + 4, 4) == "IDAT") {
      const size_t data = chunk + 8;
      if (data + length > at) after += data + length - std::max(data, at);
    }
    chunk += kFraming + length;
  }
  return after;
}

std::optional<Image> DecodePng(std::string_view bytes, const ImageBounds& bounds) {
  const auto read = std::make_unique<PngRead>();
  read->bounds = &bounds;
  read->png = png_create_read_struct(
      PNG_LIBPNG_VER_STRING, nullptr, [](png_structp png, png_const_charp) { png_longjmp(png, 1); },
      [](png_structp, png_const_charp) {});
  if (!read->png) return std::nullopt;
  read->info = png_create_info_struct(read->png);
  if (!read->info || setjmp(png_jmpbuf(read->png))) return std::nullopt;
  png_set_user_limits(read->png,
                      static_cast<png_uint_32>(std::min<size_t>(bounds.longestSide, PNG_UINT_31_MAX)),
                      static_cast<png_uint_32>(std::min<size_t>(bounds.longestSide, PNG_UINT_31_MAX)));
  png_set_chunk_malloc_max(read->png, kPngMostChunkBytes);
  png_set_chunk_cache_max(read->png, 1);
  png_set_keep_unknown_chunks(read->png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_set_progressive_read_fn(read->png, read.get(), OnPngInfo, OnPngRow, nullptr);
  auto* data = reinterpret_cast<png_bytep>(const_cast<char*>(bytes.data()));
  for (size_t at = 0; at < bytes.size();) {
    const size_t piece = std::min(kPngPieceBytes, bytes.size() - at);
    png_process_data(read->png, read->info, data + at, piece);
    at += piece;
    if (read->whole) {
      if (PngDataAfter(bytes, at) > kPngSlackBytes) return std::nullopt;
      if (!read->withAlpha) return std::move(read->image);
      Image premultiplied{read->image.width, read->image.height,
                          std::vector<uint8_t>(read->image.pixels.size())};
      // Offered for this format only, which has its alpha where ours has.
      constexpr auto kFormat = SDL_PIXELFORMAT_ARGB8888;
      SDL_PremultiplyAlpha(premultiplied.width, premultiplied.height, kFormat, read->image.pixels.data(),
                           4 * premultiplied.width, kFormat, premultiplied.pixels.data(),
                           4 * premultiplied.width);
      return premultiplied;
    }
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

struct JpegError {
  jpeg_error_mgr manager;
  jmp_buf escape;
};

struct JpegRead {
  jpeg_decompress_struct info{};
  JpegError error{};
  jpeg_progress_mgr progress{};
  Image image;

  ~JpegRead() { jpeg_destroy_decompress(&info); }
};

[[noreturn]] void LeaveJpeg(j_common_ptr common) {
  longjmp(reinterpret_cast<JpegError*>(common->err)->escape, 1);
}

// A picture with four channels is taken as the inverted CMYK that photo editors write.
std::optional<Image> DecodeJpeg(std::string_view bytes, const ImageBounds& bounds) {
  const auto read = std::make_unique<JpegRead>();
  jpeg_decompress_struct& info = read->info;
  info.err = jpeg_std_error(&read->error.manager);
  read->error.manager.error_exit = LeaveJpeg;
  read->error.manager.output_message = [](j_common_ptr) {};
  if (setjmp(read->error.escape)) return std::nullopt;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&info, true);
  if (info.image_width == 0 || info.image_height == 0 || info.image_width > bounds.longestSide ||
      info.image_height > bounds.longestSide ||
      size_t{info.image_width} * info.image_height > bounds.mostPixels)
    return std::nullopt;
  // The scans are counted as the decoder reads them, which it does in its start for a progressive file.
  read->progress.progress_monitor = [](j_common_ptr common) {
    if (reinterpret_cast<j_decompress_ptr>(common)->input_scan_number > kMostJpegScans) LeaveJpeg(common);
  };
  info.progress = &read->progress;
  // What a progressive picture of the greatest size needs for its coefficients, and some more.
  info.mem->max_memory_to_use =
      static_cast<long>(std::min<size_t>(16 * bounds.mostPixels + (8 << 20), LONG_MAX));
  info.out_color_space = info.num_components == 4 ? JCS_CMYK : JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  if (info.output_width != info.image_width || info.output_height != info.image_height ||
      info.output_components != 4)
    return std::nullopt;
  Image& image = read->image;
  image = {static_cast<int>(info.output_width), static_cast<int>(info.output_height),
           std::vector<uint8_t>(4 * size_t{info.output_width} * info.output_height)};
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image.pixels.data() + 4 * size_t{info.output_scanline} * info.output_width;
    jpeg_read_scanlines(&info, &row, 1);
  }
  if (info.out_color_space == JCS_CMYK) {
    for (size_t at = 0; at < image.pixels.size(); at += 4) {
      const unsigned k = image.pixels[at + 3];
      for (size_t i = 0; i < 3; ++i)
        image.pixels[at + i] = static_cast<uint8_t>((image.pixels[at + i] * k + 127) / 255);
      image.pixels[at + 3] = 255;
    }
  }
  return std::move(image);
}

}  // namespace

std::optional<Image> DecodeImage(std::string_view bytes, const ImageBounds& bounds) {
  switch (FormatOf(bytes)) {
    case Format::Png: return IsWholePng(bytes) ? DecodePng(bytes, bounds) : std::nullopt;
    case Format::Jpeg: return DecodeJpeg(bytes, bounds);
    case Format::Unknown: return std::nullopt;
  }
  return std::nullopt;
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

std::string EncodePng(const Image& image, PngAlpha alpha) {
  if (image.pixels.empty()) return {};
  const bool withAlpha = alpha == PngAlpha::Kept;
  const size_t channels = withAlpha ? 4 : 3;
  std::vector<uint8_t> pixels(channels * image.width * image.height);
  if (withAlpha) {
    for (size_t from = 0, to = 0; from < image.pixels.size(); from += 4, to += 4) {
      const unsigned opacity = image.pixels[from + 3];
      for (size_t i = 0; i < 3; ++i)
        pixels[to + i] = opacity == 0 ? 0
                                      : static_cast<uint8_t>(std::min(
                                            255u, (image.pixels[from + i] * 255u + opacity / 2) / opacity));
      pixels[to + 3] = static_cast<uint8_t>(opacity);
    }
  } else {
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), 4 * image.width,
                      SDL_PIXELFORMAT_RGB24, pixels.data(), 3 * image.width);
  }
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(image.width),
                .height = static_cast<png_uint_32>(image.height),
                .format = static_cast<png_uint_32>(withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB),
                .flags = PNG_IMAGE_FLAG_FAST};
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  const bool written = png_image_write_to_memory(&png, bytes.data(), &size, false, pixels.data(), 0, nullptr);
  bytes.resize(written ? size : 0);
  return bytes;
}

}  // namespace palvoro::platform
