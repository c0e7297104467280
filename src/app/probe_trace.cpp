/*
 * Gathers the results of the other probe functions and the reachable buttons into one JSON object,
 * and compares its text with that of the call before to decide whether to log. Buttons and tiles
 * both go through Place, so their points share one coordinate system.
 */
#include <nlohmann/json.hpp>

#include "app/probe.h"
#include "engine/runtime.h"
#include "engine/ui/inspect.h"
#include "platform/device.h"
#include "platform/log.h"

namespace palvoro::probe {
namespace {

using TraceJson = nlohmann::ordered_json;

// In the window's pixels, as a click there would need them: a window of another shape than the picture's
// has bars before it.
TraceJson Place(Vec2 picturePoint, TraceJson object) {
  const Vec2 point = Device().canvas ? Device().canvas->ToWindow(picturePoint) : picturePoint;
  // Whole pixels, so that a shift too small to change them does not make a new line.
  object["x"] = std::lround(point.x);
  object["y"] = std::lround(point.y);
  return object;
}

}  // namespace

void TraceWhatCanBeReached() {
  // Starts empty, which no dump equals, so the first call logs.
  static std::string last;
  TraceJson reach{{"screen", ScreenName()}, {"popups", Popups()}, {"buttons", TraceJson::array()}};
  for (const ButtonInfo& button : ReachableButtons())
    reach["buttons"].push_back(Place(button.point, {{"action", button.action}}));
  const Board board = CurrentBoard();
  reach["board"] = {{"stage", board.stage},
                    {"ready", board.ready},
                    {"tiles", TraceJson::array()},
                    {"unfound", board.unfound}};
  for (const Tile& tile : board.tiles)
    reach["board"]["tiles"].push_back(
        Place(tile.point, {{"letter", tile.letter}, {"row", tile.row}, {"col", tile.col}}));
  // Invalid UTF-8 is replaced, where the default handler would throw.
  std::string line = reach.dump(-1, ' ', false, TraceJson::error_handler_t::replace);
  if (line != last) LogDebug("reach " + line);
  last = std::move(line);
}

}  // namespace palvoro::probe
