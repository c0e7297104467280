#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>

#include "platform/sdl/offscreen_canvas.h"

namespace palvoro::platform {
namespace {

using Pixel = std::array<uint8_t, 4>;

void AddQuad(DrawList& frame, Rect box, Pixel colour, std::shared_ptr<Texture> texture = {},
             std::optional<Rect> clip = {}) {
  frame.batches.push_back({texture, clip, frame.vertices.size(), 4});
  for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    frame.vertices.push_back(
        {box.min + box.Size() * corner, colour[0], colour[1], colour[2], colour[3], corner});
  }
}

// A one-colour grey baseline JPEG, put together by hand: every block is a zero difference, then its end.
struct Jpeg {
  static std::string Segment(uint8_t marker, std::string_view body) {
    const size_t length = body.size() + 2;
    return std::string{'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8),
                       static_cast<char>(length & 0xFF)} +
           std::string(body);
  }
  static std::string Frame(int width, int height, uint8_t marker = 0xC0) {
    const char body[] = {8,
                         static_cast<char>(height >> 8),
                         static_cast<char>(height & 0xFF),
                         static_cast<char>(width >> 8),
                         static_cast<char>(width & 0xFF),
                         1,
                         1,
                         0x11,
                         0};
    return Segment(marker, {body, sizeof body});
  }

  int width, height;
  std::string beforeFrame = "";  // such as fill bytes
  std::string afterFrame = "";   // such as a comment
  int scans = 0;                 // a progressive picture of so many scans, each of the first values alone

  std::string Head() const {
    return std::string("\xFF\xD8") + Segment(0xDB, std::string(1, '\0') + std::string(64, '\1')) +
           beforeFrame + Frame(width, height, scans > 0 ? 0xC2 : 0xC0) + afterFrame;
  }
  std::string Bytes() const {
    // One code each, of one bit: a zero difference for the first value, the end of the block for the rest.
    const std::string table = std::string(1, '\1') + std::string(15, '\0') + std::string(1, '\0');
    const size_t blocks = size_t((width + 7) / 8) * ((height + 7) / 8);
    std::string scan(2 * blocks / 8, '\0');
    if (2 * blocks % 8) scan += static_cast<char>(0xFF >> (2 * blocks % 8));
    std::string bytes = Head() + Segment(0xC4, '\0' + table) + Segment(0xC4, '\x10' + table);
    if (scans == 0) return bytes + Segment(0xDA, std::string("\1\1\0\0\x3F\0", 6)) + scan + "\xFF\xD9";
    // The first values of every block take one bit each, as before.
    std::string first(blocks / 8, '\0');
    if (blocks % 8) first += static_cast<char>(0xFF >> (blocks % 8));
    for (int i = 0; i < scans; ++i) bytes += Segment(0xDA, std::string("\1\1\0\0\0\0", 6)) + first;
    return bytes + "\xFF\xD9";
  }
};

// A grey PNG of eight bits a pixel, put together by hand so that its chunks and its image data can be
// whatever a test needs.
struct Png {
  static std::string Chunk(std::string_view type, std::string_view data) {
    std::string chunk;
    for (int shift = 24; shift >= 0; shift -= 8) chunk += static_cast<char>(data.size() >> shift & 0xFF);
    chunk += std::string(type) + std::string(data);
    const auto check = crc32(0, reinterpret_cast<const Bytef*>(chunk.data() + 4), chunk.size() - 4);
    for (int shift = 24; shift >= 0; shift -= 8) chunk += static_cast<char>(check >> shift & 0xFF);
    return chunk;
  }
  // `raw`, then so many zeros.
  static std::string Deflate(std::string_view raw, size_t zeros = 0) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::string packed;
    const std::string none(64 << 10, '\0');
    char out[64 << 10];
    const auto feed = [&](std::string_view piece, int flush) {
      stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
      stream.avail_in = static_cast<uInt>(piece.size());
      do {
        stream.next_out = reinterpret_cast<Bytef*>(out);
        stream.avail_out = sizeof out;
        deflate(&stream, flush);
        packed.append(out, sizeof out - stream.avail_out);
      } while (stream.avail_out == 0);
    };
    feed(raw, Z_NO_FLUSH);
    for (; zeros > 0; zeros -= std::min(zeros, none.size()))
      feed(std::string_view(none).substr(0, std::min(zeros, none.size())), Z_NO_FLUSH);
    feed({}, Z_FINISH);
    deflateEnd(&stream);
    return packed;
  }

  int width, height;
  bool interlaced = false;
  std::string beforeData = "";  // chunks between the header and the image data
  size_t extraBytes = 0;        // zeros that the image data inflates to beyond its last row

  // The shade of a pixel.
  static uint8_t Shade(int x, int y) { return static_cast<uint8_t>(7 * x + 13 * y); }

  std::string Bytes() const {
    std::string raw;
    const auto addRows = [&](int top, int left, int down, int across) {
      for (int y = top; y < height; y += down) {
        if (left >= width) return;
        raw += '\0';  // no filter
        for (int x = left; x < width; x += across) raw += static_cast<char>(Shade(x, y));
      }
    };
    if (!interlaced) addRows(0, 0, 1, 1);
    // The seven passes, each from its first row and column, every so many rows and columns.
    constexpr int kPasses[7][4] = {{0, 0, 8, 8}, {0, 4, 8, 8}, {4, 0, 8, 4}, {0, 2, 4, 4},
                                   {2, 0, 4, 2}, {0, 1, 2, 2}, {1, 0, 2, 1}};
    if (interlaced)
      for (const auto& pass : kPasses) addRows(pass[0], pass[1], pass[2], pass[3]);
    std::string header;
    for (int side : {width, height})
      for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>(side >> shift & 0xFF);
    header += std::string{8, 0, 0, 0, static_cast<char>(interlaced)};
    return "\x89PNG\r\n\x1A\n" + Chunk("IHDR", header) + beforeData +
           Chunk("IDAT", Deflate(raw, extraBytes)) + Chunk("IEND", "");
  }
};

// How far the process's peak of resident memory rises while `work` runs.
template <class Work>
double PeakRiseMegabytes(Work work) {
  const auto resident = [](const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
      if (line.starts_with(field)) return std::stod(line.substr(std::strlen(field))) / 1024;
    return 0.0;
  };
  std::ofstream("/proc/self/clear_refs") << "5";  // the peak is brought down to what is resident now
  const double before = resident("VmRSS:");
  work();
  return resident("VmHWM:") - before;
}

void ExpectColour(const Image& image, int x, int y, std::array<int, 3> rgb) {
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(image.pixels.at(4 * (y * image.width + x) + i), rgb[i], 2) << x << "," << y;
}

TEST(Canvas, BlendsClipsAndSmoothsWhatItShrinks) {
  const auto canvas = MakeOffscreenCanvas({40, 30});
  // One white column in eight: without mipmaps a small copy would sample only black ones.
  Image stripes{64, 64};
  for (int i = 0; i < 64 * 64; ++i) {
    const uint8_t shade = i % 8 == 1 ? 255 : 0;
    stripes.pixels.insert(stripes.pixels.end(), {shade, shade, shade, 255});
  }
  DrawList frame;
  AddQuad(frame, {{0, 0}, {40, 30}}, {200, 0, 0, 255});
  AddQuad(frame, {{0, 0}, {10, 10}}, {0, 0, 128, 128});
  AddQuad(frame, {{10, 0}, {20, 10}}, {0, 100, 0, 0});
  AddQuad(frame, {{0, 10}, {40, 20}}, {0, 255, 0, 255}, {}, Rect{{0, 10}, {10, 15}});
  AddQuad(frame, {{0, 0}, {40, 30}}, {0, 255, 0, 255}, {}, Rect{{20, 20}, {5, 5}});
  AddQuad(frame, {{30, 20}, {34, 24}}, {255, 255, 255, 255}, canvas->CreateTexture(stripes));

  const Image shot = DecodeImage(EncodePng(canvas->Capture(frame))).value();
  ExpectColour(shot, 5, 5, {100, 0, 128});
  ExpectColour(shot, 15, 5, {200, 100, 0});
  ExpectColour(shot, 9, 14, {0, 255, 0});
  ExpectColour(shot, 10, 14, {200, 0, 0});
  ExpectColour(shot, 9, 15, {200, 0, 0});
  ExpectColour(shot, 31, 21, {32, 32, 32});
}

TEST(Images, AnOpaquePictureComesBackAsItWent) {
  Image gradient{7, 3};
  for (int i = 0; i < 7 * 3; ++i) {
    const auto shade = static_cast<uint8_t>(12 * i);
    gradient.pixels.insert(gradient.pixels.end(), {shade, static_cast<uint8_t>(255 - shade), 90, 255});
  }
  const auto decoded = DecodeImage(EncodePng(gradient));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 7);
  EXPECT_EQ(decoded->height, 3);
  EXPECT_EQ(decoded->pixels, gradient.pixels);
}

TEST(Images, DamagedAndAbsurdOnesAreRefused) {
  const auto png = [](int width) { return EncodePng({width, 1, std::vector<uint8_t>(4 * width)}); };
  EXPECT_TRUE(DecodeImage(png(100)));
  // However it breaks off, and promptly.
  const std::string whole = png(100);
  for (size_t length = 0; length < whole.size(); ++length)
    EXPECT_FALSE(DecodeImage(whole.substr(0, length))) << length;
  EXPECT_FALSE(DecodeImage(png(10'000)));
  EXPECT_FALSE(DecodeImage("<svg width='9' height='9'/>"));
  EXPECT_FALSE(DecodeImage("\xFF\xD8\xFF"));
}

TEST(Images, TheSizeIsTheOneTheDecoderReadsWhateverTheFileClaimsElsewhere) {
  const auto grey = DecodeImage(Jpeg{16, 8}.Bytes());
  ASSERT_TRUE(grey);
  EXPECT_EQ(grey->width, 16);
  EXPECT_EQ(grey->height, 8);
  ExpectColour(*grey, 15, 7, {128, 128, 128});

  // A fill byte may stand before any marker. Anything that took it for a marker of its own would jump on by
  // the length it seems to have and land on the small frame put in the comment, while the decoder reads the
  // real one, which is too wide.
  Jpeg filled{10'000, 1, "\xFF"};
  const size_t landing = filled.Head().size() - Jpeg::Frame(1, 1).size() - 1 + 2 + 0xC000;
  const size_t commentStart = filled.Head().size() + 4;
  filled.afterFrame =
      Jpeg::Segment(0xFE, std::string(landing - commentStart, 'x') + Jpeg::Frame(16, 16) + "end");
  EXPECT_FALSE(DecodeImage(filled.Bytes()));
  EXPECT_FALSE(DecodeImage(Jpeg{10'000, 1}.Bytes()));
  EXPECT_TRUE(DecodeImage(Jpeg{8'000, 1}.Bytes()));

  const std::string png = EncodePng({64, 64, std::vector<uint8_t>(4 * 64 * 64, 255)});
  EXPECT_TRUE(DecodeImage(png, {.longestSide = 64, .mostPixels = 64 * 64}));
  EXPECT_FALSE(DecodeImage(png, {.longestSide = 63}));
  EXPECT_FALSE(DecodeImage(png, {.mostPixels = 64 * 63}));
  EXPECT_FALSE(DecodeImage(Jpeg{16, 8}.Bytes(), {.mostPixels = 127}));
  // Found by the fuzzer: text before the first marker, which the JPEG decoder passes over, made the loader
  // that was asked for a JPEG take the whole for the SVG drawing in that text.
  const std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="8"><rect width="16" height="8" fill="red"/></svg>)";
  const std::string jpeg = Jpeg{16, 8}.Bytes();
  const auto drawing = DecodeImage(jpeg.substr(0, 2) + svg + jpeg.substr(2));
  if (drawing) ExpectColour(*drawing, 15, 7, {128, 128, 128});
  // Formats that the loader would also take are not taken from outside.
  EXPECT_FALSE(
      DecodeImage("GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\xFF\xFF\x00\x00\x00!\xF9\x04\x00\x00"
                  "\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;"));
}

TEST(Images, AProgressiveJpegMayHaveAFewDozenScansAtMost) {
  for (const auto& [scans, taken] :
       {std::pair{1, true}, {12, true}, {40, true}, {41, false}, {5000, false}}) {
    const auto decoded = DecodeImage(Jpeg{.width = 64, .height = 64, .scans = scans}.Bytes());
    EXPECT_EQ(decoded.has_value(), taken) << scans;
    if (decoded) ExpectColour(*decoded, 63, 63, {128, 128, 128});
  }
}

TEST(Images, APngIsReadRowByRowInEitherOrderAndWithNothingButItsPixelsKept) {
  for (const bool interlaced : {false, true}) {
    for (const auto& [width, height] : {std::pair{1, 1}, {3, 2}, {13, 11}, {64, 64}}) {
      const auto decoded = DecodeImage(Png{width, height, interlaced}.Bytes());
      ASSERT_TRUE(decoded) << width << "x" << height << (interlaced ? " interlaced" : "");
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
          const uint8_t shade = Png::Shade(x, y);
          ASSERT_EQ(decoded->pixels[4 * (y * width + x)], shade) << x << "," << y;
          ASSERT_EQ(decoded->pixels[4 * (y * width + x) + 3], 255);
        }
    }
  }

  // A grey picture may name one shade as transparent.
  const auto keyed = DecodeImage(Png{3, 2, false, Png::Chunk("tRNS", std::string("\0\x07", 2))}.Bytes());
  ASSERT_TRUE(keyed);
  EXPECT_EQ(std::vector<uint8_t>(keyed->pixels.begin(), keyed->pixels.begin() + 12),
            (std::vector<uint8_t>{0, 0, 0, 255, 0, 0, 0, 0, 14, 14, 14, 255}));

  // Each of these texts would inflate to nearly 8 MB.
  const std::string text =
      Png::Chunk("zTXt", std::string("Comment\0\0", 9) + Png::Deflate(std::string(7'900'000, 'a')));
  std::string texts;
  for (int i = 0; i < 40; ++i) texts += text;
  const std::string withTexts =
      Png{64, 64, false, texts + Png::Chunk("iTXt", "x") + Png::Chunk("abCD", "?")}.Bytes();
  ASSERT_LT(withTexts.size(), 1u << 20);
  std::optional<Image> decoded;
  EXPECT_LT(PeakRiseMegabytes([&] { decoded = DecodeImage(withTexts); }), 16);
  EXPECT_TRUE(decoded);
}

TEST(Images, APngWhoseImageDataGoesOnBeyondItsRowsIsRefused) {
  EXPECT_TRUE(DecodeImage(Png{.width = 64, .height = 64, .extraBytes = 1000}.Bytes()));
  // What inflates to 16 MB takes only 16 kB: a file of 1 MB could keep a core busy for a second.
  const std::string inflating = Png{.width = 64, .height = 64, .extraBytes = 16 << 20}.Bytes();
  ASSERT_LT(inflating.size(), 1u << 20);
  EXPECT_FALSE(DecodeImage(inflating));
  EXPECT_FALSE(
      DecodeImage(Png{.width = 64, .height = 64, .interlaced = true, .extraBytes = 16 << 20}.Bytes()));
}

TEST(Images, AShrunkPictureAveragesWhatEachPixelCovers) {
  Image strip{4, 2};
  for (int i = 0; i < 8; ++i) strip.pixels.insert(strip.pixels.end(), {uint8_t(i % 4 * 80), 0, 0, 255});
  const Image small = ShrinkImage(strip, 2);
  EXPECT_EQ(small.width, 2);
  EXPECT_EQ(small.height, 1);
  EXPECT_EQ(small.pixels, (std::vector<uint8_t>{40, 0, 0, 255, 200, 0, 0, 255}));
  EXPECT_EQ(ShrinkImage(strip, 4).pixels, strip.pixels);
  EXPECT_EQ(ShrinkImage({3000, 1, std::vector<uint8_t>(4 * 3000)}, 128).width, 128);
}

}  // namespace
}  // namespace palvoro::platform
