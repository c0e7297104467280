// What one start drew, remembered for the next, read back as it was written; a damaged or outsized file in
// the cache gives nothing that is not a plausible name.
#include "app/start_pictures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/test_device.h"

namespace palvoro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(StartPictures, AreReadBackAsRememberedAndBoundedInCountAndLength) {
  const auto cache = NewTempFolder() / "cache";
  EXPECT_THAT(RememberedStartPictures(cache), IsEmpty());
  RememberStartPictures(cache, {"bg_city", "logo", "", std::string(129, 'x'), "two\nlines", "card"});
  EXPECT_THAT(RememberedStartPictures(cache), ElementsAre("bg_city", "logo", "card"));

  std::vector<std::string> many;
  for (int i = 0; i < 100; ++i) many.push_back("picture_" + std::to_string(i));
  RememberStartPictures(cache, many);
  const auto read = RememberedStartPictures(cache);
  EXPECT_EQ(read.size(), 64u);
  EXPECT_EQ(read.front(), "picture_0");
}

TEST(StartPictures, AFileOfTheCacheThatCannotBeTheirsGivesNothingUnbounded) {
  const auto cache = NewTempFolder();
  ASSERT_TRUE(platform::WriteFile(cache / "start_pictures.txt", std::string(1 << 20, 'x')));
  EXPECT_THAT(RememberedStartPictures(cache), IsEmpty());
  ASSERT_TRUE(platform::WriteFile(cache / "start_pictures.txt", std::string(300, '\0') + "\nlogo\n"));
  EXPECT_THAT(RememberedStartPictures(cache), ElementsAre("logo"));
}

}  // namespace
}  // namespace palvoro
