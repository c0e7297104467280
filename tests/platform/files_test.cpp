#include "platform/files.h"

#include <gtest/gtest.h>

#include "platform/audio.h"
#include "support/test_device.h"

namespace palvoro::platform {
namespace {

// A file larger than a page, with no two pages alike, so that a page read back in the wrong place shows.
std::string PagesOfText(int pages) {
  std::string text;
  for (int line = 0; text.size() < pages * 4096u; ++line) text += "line " + std::to_string(line) + "\n";
  return text;
}

TEST(MappedFile, ShowsTheFileBeforeAndAfterItsPagesAreLetGo) {
  const auto folder = NewTempFolder();
  const std::string text = PagesOfText(40);
  ASSERT_TRUE(WriteFile(folder / "list.txt", text));
  const auto mapped = MappedFile::Open(folder / "list.txt");
  ASSERT_NE(mapped, nullptr);
  EXPECT_EQ(mapped->Bytes(), text);
  mapped->Forget();
  EXPECT_EQ(mapped->Bytes(), text);
  // What was read stays readable for as long as the mapping lives, even once the file is replaced.
  const std::string_view kept = mapped->Bytes().substr(20'000, 100);
  ASSERT_TRUE(WriteFile(folder / "list.txt", "something else"));
  mapped->Forget();
  EXPECT_EQ(kept, std::string_view(text).substr(20'000, 100));

  ASSERT_TRUE(WriteFile(folder / "empty.txt", ""));
  const auto empty = MappedFile::Open(folder / "empty.txt");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->Bytes(), "");
  empty->Forget();
  EXPECT_EQ(MappedFile::Open(folder / "missing.txt"), nullptr);
  EXPECT_EQ(MappedFile::Open(folder), nullptr);
}

TEST(MappedFile, ASoundLoadedFromAFileIsTheFileAndKnowsItsLength) {
  const auto folder = NewTempFolder();
  const auto made = AudioClipFromPcm(std::string(2 * 16'000 * 3, '\x01'), 16'000);
  ASSERT_TRUE(WriteFile(folder / "clip.wav", made->bytes));
  const auto loaded = LoadAudioClip(folder / "clip.wav");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->seconds, 3);
  EXPECT_EQ(loaded->bytes, made->bytes);
  ASSERT_TRUE(WriteFile(folder / "noise.ogg", "OggS but no sound"));
  EXPECT_EQ(LoadAudioClip(folder / "noise.ogg"), nullptr);
  EXPECT_EQ(LoadAudioClip(folder / "missing.ogg"), nullptr);
}

}  // namespace
}  // namespace palvoro::platform
