/*
 * Runs a table of screen sizes through AspectClassOf and UiHeightOf. Heights go by class, so
 * 1080x2340 and 1080x2520 share 1560, while a landscape or empty screen gets 1280.
 */
#include "core/fitting/aspect.h"

#include <gtest/gtest.h>

namespace palvoro {
namespace {

TEST(AspectTest, CommonScreensGetTheirInterfaceHeight) {
  const struct {
    int width, height, uiHeight;
  } cases[] = {{1080, 1920, 1280}, {1080, 2160, 1440}, {1440, 2960, 1480}, {1080, 2340, 1560},
               {1080, 2520, 1560}, {1080, 2640, 1530}, {1200, 1920, 1152}, {1536, 2048, 960},
               {1920, 1080, 1280}, {0, 0, 1280}};
  for (const auto& screen : cases)
    EXPECT_EQ(UiHeightOf(AspectClassOf(screen.width, screen.height)), screen.uiHeight)
        << screen.width << "x" << screen.height;
}

}  // namespace
}  // namespace palvoro
