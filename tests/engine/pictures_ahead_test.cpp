// Pictures decoded on a thread before the engine starts: a frame that draws one gets what it would have
// made itself, at the size it draws it at, a picture that cannot be decoded is reported as it would be, and
// what no frame takes is let go.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/draw/picture.h"
#include "engine/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "support/test_device.h"

namespace palvoro {
namespace {

// Keeps the pixels of every texture that it is asked to make.
class KeepingCanvas final : public platform::Canvas {
 public:
  explicit KeepingCanvas(std::vector<platform::Image>& made) : made(made) {}
  Vec2 Size() const override { return {720, 1280}; }
  std::shared_ptr<platform::Texture> CreateTexture(const platform::Image& image) override {
    made.push_back(image);
    return std::make_shared<platform::Texture>();
  }
  void Present(const platform::DrawList&) override {}
  platform::Image Capture(const platform::DrawList&) override { return {}; }

 private:
  std::vector<platform::Image>& made;
};

// A run of the engine on the art of `assets`, which keeps the pixels of the textures made in it.
class KeepingRun {
 public:
  explicit KeepingRun(std::optional<std::filesystem::path> assets = std::nullopt) {
    if (assets) device.paths.assets = *assets;
    device.canvas = std::make_unique<KeepingCanvas>(made);
  }
  // The pixels that drawing the picture uploads; nothing if it gives no texture.
  std::optional<platform::Image> Draw(const std::string& name) {
    const PictureRef picture = FindPicture(name);
    if (!picture) return std::nullopt;
    const size_t before = made.size();
    if (!picture->GetTexture() || made.size() == before) return std::nullopt;
    return made.back();
  }

  std::vector<platform::Image> made;
  platform::Device device = MakeTestDevice();
  Engine engine{device, 1};
};

void ExpectSame(const platform::Image& actual, const platform::Image& expected) {
  EXPECT_EQ(actual.width, expected.width);
  EXPECT_EQ(actual.height, expected.height);
  EXPECT_TRUE(actual.pixels == expected.pixels);
}

TEST(PicturesAhead, GiveTheFirstFrameWhatItWouldMakeItself) {
  TakeMissingReports();
  std::vector<platform::Image> decodedInline;
  {
    KeepingRun run;
    for (const auto& name : FirstPictures()) {
      const auto pixels = run.Draw(name);
      ASSERT_TRUE(pixels) << name << " is no picture of the art";
      decodedInline.push_back(*pixels);
    }
  }
  // Made at the window's scale, at none, and at another that the frame must not take.
  const float windowScale = PixelsPerUnitOn({720, 1280});
  for (const float scale : {windowScale, 0.0f, windowScale / 2}) {
    SCOPED_TRACE(scale);
    KeepingRun run;
    PicturesAhead ahead(run.device.paths.assets / "art", FirstPictures());
    ahead.MakeFor(scale);
    UsePicturesAhead(std::move(ahead));
    for (size_t i = 0; i < FirstPictures().size(); ++i) {
      SCOPED_TRACE(FirstPictures()[i]);
      const auto pixels = run.Draw(FirstPictures()[i]);
      ASSERT_TRUE(pixels);
      ExpectSame(*pixels, decodedInline[i]);
    }
  }
  EXPECT_THAT(TakeMissingReports(), testing::IsEmpty());
}

class PicturesAheadOfOwnArt : public testing::Test {
 protected:
  void SetUp() override {
    TakeMissingReports();
    std::filesystem::create_directories(assets / "art");
    // Made at twice the size it is drawn at, so that a frame shrinks it, as it does most art.
    platform::Image& sky = original;
    sky = {40, 20, std::vector<uint8_t>(4 * 40 * 20)};
    for (size_t i = 0; i < sky.pixels.size(); ++i)
      sky.pixels[i] = static_cast<uint8_t>(i % 4 == 3 ? 255 : i * 7);
    ASSERT_TRUE(platform::WriteFile(assets / "art/sky.png", platform::EncodePng(sky)));
    ASSERT_TRUE(platform::WriteFile(assets / "art/spare.png", platform::EncodePng(sky)));
    ASSERT_TRUE(platform::WriteFile(assets / "art/broken.png", "\x89PNG\r\n\x1A\n not a picture after all"));
    ASSERT_TRUE(platform::WriteFile(assets / "art/own.index.json", R"({
      "sky": {"file": "sky.png", "width": 20, "height": 10},
      "spare": {"file": "spare.png", "width": 20, "height": 10},
      "broken": {"file": "broken.png", "width": 20, "height": 10}})"));
    KeepingRun run(assets);
    drawnSky = run.Draw("sky").value();
    ASSERT_EQ(drawnSky.width, 20);
  }

  // Makes these ahead for the run at this scale, and waits until they are, by drawing another picture that
  // the same thread makes.
  void MakeAhead(KeepingRun& run, std::vector<std::string> names, float scale = 1) {
    names.push_back("spare");
    PicturesAhead ahead(assets / "art", std::move(names));
    ahead.MakeFor(scale);
    UsePicturesAhead(std::move(ahead));
    ASSERT_TRUE(run.Draw("spare"));
  }

  std::filesystem::path assets = NewTempFolder();
  platform::Image original;
  platform::Image drawnSky;
};

TEST_F(PicturesAheadOfOwnArt, AreTakenFromTheThreadAndReportedAsInlineWhenUnreadable) {
  KeepingRun run(assets);
  MakeAhead(run, {"sky", "broken", "no such picture"});
  // Gone from the disk, it is drawn all the same from what the thread made.
  std::filesystem::remove(assets / "art/sky.png");
  const auto sky = run.Draw("sky");
  ASSERT_TRUE(sky);
  ExpectSame(*sky, drawnSky);
  EXPECT_FALSE(run.Draw("broken"));
  EXPECT_THAT(TakeMissingReports(), testing::ElementsAre("missing picture: broken"));
  // A name that is no picture is passed over by the thread and by the library alike.
  EXPECT_FALSE(run.Draw("no such picture"));
  EXPECT_THAT(TakeMissingReports(), testing::IsEmpty());
}

TEST_F(PicturesAheadOfOwnArt, MadeForAnotherScaleAreMadeAgain) {
  for (const float scale : {0.0f, 0.5f}) {
    SCOPED_TRACE(scale);
    ASSERT_TRUE(platform::WriteFile(assets / "art/sky.png", platform::EncodePng(original)));
    KeepingRun run(assets);
    MakeAhead(run, {"sky"}, scale);
    std::filesystem::remove(assets / "art/sky.png");
    // Decoded at its own size, the thread's pixels are made smaller by the frame; at a size for another
    // window, they are decoded again, which the missing file shows.
    const auto sky = run.Draw("sky");
    if (scale == 0) {
      ASSERT_TRUE(sky);
      ExpectSame(*sky, drawnSky);
    } else {
      EXPECT_FALSE(sky);
      EXPECT_THAT(TakeMissingReports(), testing::ElementsAre("missing picture: sky"));
    }
  }
}

TEST_F(PicturesAheadOfOwnArt, ThatNoFrameTookAreLetGoAtTheFirstTidying) {
  KeepingRun run(assets);
  MakeAhead(run, {"sky"});
  std::filesystem::remove(assets / "art/sky.png");
  ReleaseUnusedPictures();
  EXPECT_FALSE(run.Draw("sky"));
  EXPECT_THAT(TakeMissingReports(), testing::ElementsAre("missing picture: sky"));
}

TEST_F(PicturesAheadOfOwnArt, OfSeveralThreadsAreEachTakenFromTheirs) {
  KeepingRun run(assets);
  MakeAhead(run, {"sky"});
  // A thread that is not done, as it still waits for its scale.
  PicturesAhead busy(assets / "art", {"broken"});
  UsePicturesAhead(std::move(busy));
  std::filesystem::remove(assets / "art/sky.png");
  EXPECT_TRUE(run.Draw("sky"));
  EXPECT_FALSE(run.Draw("broken"));
  EXPECT_THAT(TakeMissingReports(), testing::ElementsAre("missing picture: broken"));
}

TEST_F(PicturesAheadOfOwnArt, HandTheFirstOverAsDecodedWithoutWaitingForTheScale) {
  KeepingRun run(assets);
  PicturesAhead ahead(assets / "art", {"sky", "spare"});
  const auto first = ahead.FirstAsDecoded();
  ASSERT_TRUE(first);
  ExpectSame(*first, original);
  EXPECT_FALSE(ahead.FirstAsDecoded());
  // The frames still get theirs, made at their size.
  ahead.MakeFor(1);
  UsePicturesAhead(std::move(ahead));
  std::filesystem::remove(assets / "art/sky.png");
  const auto sky = run.Draw("sky");
  ASSERT_TRUE(sky);
  ExpectSame(*sky, drawnSky);

  // A first that cannot be had gives none at once, whatever follows it.
  for (const auto& names :
       std::vector<std::vector<std::string>>{{"broken", "spare"}, {"no such picture", "spare"}, {}}) {
    PicturesAhead without(assets / "art", names);
    EXPECT_FALSE(without.FirstAsDecoded()) << testing::PrintToString(names);
  }
}

TEST_F(PicturesAheadOfOwnArt, TheRunTellsWhatItDrewFirst) {
  KeepingRun run(assets);
  ASSERT_TRUE(run.Draw("sky"));
  ASSERT_TRUE(run.Draw("spare"));
  ASSERT_TRUE(FindPicture("sky")->GetTexture());
  EXPECT_FALSE(run.Draw("broken"));
  TakeMissingReports();
  EXPECT_THAT(PicturesDrawnFirst(10), testing::ElementsAre("sky", "spare"));
  EXPECT_THAT(PicturesDrawnFirst(1), testing::ElementsAre("sky"));
}

}  // namespace
}  // namespace palvoro
