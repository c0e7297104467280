#include <nlohmann/json.hpp>

#include "app/probe.h"
#include "engine/ui/inspect.h"
#include "platform/log.h"

namespace palvoro::probe {
namespace {

using TraceJson = nlohmann::ordered_json;

TraceJson Place(Vec2 point, TraceJson object) {
  object["x"] = std::lround(point.x);
  object["y"] = std::lround(point.y);
  return object;
}

}  // namespace

void TraceWhatCanBeReached() {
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
  std::string line = reach.dump(-1, ' ', false, TraceJson::error_handler_t::replace);
  if (line != last) LogDebug("reach " + line);
  last = std::move(line);
}

}  // namespace palvoro::probe
