#include <gtest/gtest.h>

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
  static std::string Frame(int width, int height) {
    const char body[] = {8,
                         static_cast<char>(height >> 8),
                         static_cast<char>(height & 0xFF),
                         static_cast<char>(width >> 8),
                         static_cast<char>(width & 0xFF),
                         1,
                         1,
                         0x11,
                         0};
    return Segment(0xC0, {body, sizeof body});
  }

  int width, height;
  std::string beforeFrame = "";  // such as fill bytes
  std::string afterFrame = "";   // such as a comment

  std::string Head() const {
    return std::string("\xFF\xD8") + Segment(0xDB, std::string(1, '\0') + std::string(64, '\1')) +
           beforeFrame + Frame(width, height) + afterFrame;
  }
  std::string Bytes() const {
    // One code each, of one bit: a zero difference for the first value, the end of the block for the rest.
    const std::string table = std::string(1, '\1') + std::string(15, '\0') + std::string(1, '\0');
    const size_t blocks = size_t((width + 7) / 8) * ((height + 7) / 8);
    std::string scan(2 * blocks / 8, '\0');
    if (2 * blocks % 8) scan += static_cast<char>(0xFF >> (2 * blocks % 8));
    return Head() + Segment(0xC4, '\0' + table) + Segment(0xC4, '\x10' + table) +
           Segment(0xDA, std::string("\1\1\0\0\x3F\0", 6)) + scan + "\xFF\xD9";
  }
};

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
