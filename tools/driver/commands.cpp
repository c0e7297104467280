/*
 * Turns a line of text into a call on the driver and the outcome into a line of JSON. RunCommand
 * splits off the name, finds it in kCommands, has ReadArguments check the rest against that row,
 * and lets the row's function act and fill the reply. A CommandError thrown on the way becomes the
 * error reply, while other exceptions pass on to the caller.
 */
#include "driver/commands.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "app/probe.h"
#include "engine/base/strings.h"
#include "engine/ui/inspect.h"
#include "platform/log.h"

namespace palvoro {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kLargestNumber = 1e9;

struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Arguments {
  // Does no range check: it relies on ReadArguments having matched the count, so a drag with four
  // numbers can ask for points 0 and 2.
  Vec2 Point(size_t first) const { return {numbers[first], numbers[first + 1]}; }

  std::string text;  // all that follows the command's name
  std::vector<double> numbers;
};

struct Command {
  std::string_view name;
  std::string_view parameters;
  int numberCount;  // kText when it takes the rest of the line as it is
  void (*run)(Driver& driver, const Arguments& arguments, Json& reply);
};
constexpr int kText = -1;

// Takes the object by value and adds the position last, so x and y follow the fields given, in the
// order the ordered JSON keeps.
Json At(Vec2 point, Json object) {
  object["x"] = std::lround(point.x);
  object["y"] = std::lround(point.y);
  return object;
}

Json ListOf(const auto& items, auto describe) {
  // Starts as an array, so that no items give [] and not null.
  Json list = Json::array();
  for (const auto& item : items) list.push_back(describe(item));
  return list;
}

void DescribeUi(Driver&, const Arguments&, Json& reply) {
  reply["scene"] = probe::SceneName();
  reply["screen"] = probe::ScreenName();
  reply["popups"] = probe::Popups();
  reply["labels"] = ListOf(VisibleLabels(), [](const LabelInfo& label) {
    Json described = At(label.box.Centre(), {{"text", label.text}});
    described["w"] = std::lround(label.box.Size().x);
    described["h"] = std::lround(label.box.Size().y);
    described["overflows"] = label.overflows;
    // An overflow of 0.3 would round to 0 and contradict the flag above, so at least 1 is
    // reported.
    if (label.overflows) described["overflowBy"] = std::lround(std::max(1.0f, label.overflowBy));
    return described;
  });
  reply["buttons"] = ListOf(ReachableButtons(), [](const ButtonInfo& button) {
    return At(button.point, {{"action", button.action}});
  });
}

void DescribeBoard(Driver&, const Arguments&, Json& reply) {
  const probe::Board board = probe::CurrentBoard();
  reply["stage"] = board.stage;
  reply["ready"] = board.ready;
  reply["tiles"] = ListOf(board.tiles, [](const probe::Tile& tile) {
    return At(tile.point, {{"letter", tile.letter}, {"row", tile.row}, {"col", tile.col}});
  });
  reply["unfound"] = board.unfound;
}

void DescribeLog(Driver&, const Arguments&, Json& reply) {
  reply["sounds"] = probe::TakeSounds();
  reply["events"] = ListOf(probe::TakeEvents(), [](const probe::Event& event) {
    // An event without parameters still gets {} and not null.
    Json params = Json::object();
    for (const auto& [name, value] : event.params) params[name] = value;
    return Json{{"name", event.name}, {"params", params}};
  });
  reply["errors"] = TakeMissingReports();
}

void Wait(Driver& driver, const Arguments& arguments, Json&) {
  if (arguments.numbers[0] < 0) throw CommandError("time cannot go backwards");
  driver.Wait(arguments.numbers[0]);
}

void SetOffline(Driver&, const Arguments& arguments, Json&) {
  // Text commands get the line untrimmed, so blanks around the word are dropped here.
  const std::string state = Trim(arguments.text);
  if (state != "on" && state != "off") throw CommandError("usage: offline on|off");
  Device().SetOffline(state == "on");
}

void Shot(Driver& driver, const Arguments& arguments, Json&) {
  if (!driver.Shot(Trim(arguments.text)))
    throw CommandError("the picture could not be written; the log says why");
}

// The one list of commands: the parameters column is also the usage text, and the count is what
// ReadArguments enforces. Functions may index their numbers freely only because of that count, so
// the two must change together.
constexpr Command kCommands[] = {
    {"wait", "SECONDS", 1, Wait},
    {"down", "X Y", 2, [](auto& driver, auto& given, auto&) { driver.Down(given.Point(0)); }},
    {"move", "X Y", 2, [](auto& driver, auto& given, auto&) { driver.Move(given.Point(0)); }},
    {"up", "", 0, [](auto& driver, auto&, auto&) { driver.Up(); }},
    {"tap", "X Y", 2, [](auto& driver, auto& given, auto&) { driver.Tap(given.Point(0)); }},
    {"drag", "X1 Y1 X2 Y2", 4,
     [](auto& driver, auto& given, auto&) { driver.Drag(given.Point(0), given.Point(2)); }},
    {"back", "", 0, [](auto& driver, auto&, auto&) { driver.Back(); }},
    {"type", "TEXT", kText, [](auto& driver, auto& given, auto&) { driver.Type(given.text); }},
    {"pause", "", 0, [](auto& driver, auto&, auto&) { driver.Pause(); }},
    {"resume", "", 0, [](auto& driver, auto&, auto&) { driver.Resume(); }},
    {"offline", "on|off", kText, SetOffline},
    {"ui", "", 0, DescribeUi},
    {"board", "", 0, DescribeBoard},
    {"log", "", 0, DescribeLog},
    {"shot", "FILE", kText, Shot},
    {"quit", "", 0, [](auto& driver, auto&, auto&) { driver.Quit(); }},
};

Arguments ReadArguments(const Command& command, std::string_view text) {
  // Trimmed because a command without parameters would leave a blank at the end.
  const CommandError usage(Trim(fmt::format("usage: {} {}", command.name, command.parameters)));
  Arguments arguments{std::string(text)};
  if (command.numberCount == kText) return text.empty() ? throw usage : arguments;
  for (const std::string& word : Split(ReplaceAll(text, "\t", " "), ' ')) {
    // Blanks in a row split into empty words, so "10   20" still gives two numbers.
    if (word.empty()) continue;
    const double number = ParseDouble(word).value_or(NAN);
    // Written as a negation because comparisons with NaN are false: a word that is no number
    // becomes NaN and is refused here, as are infinities and anything beyond the limit.
    if (!(std::abs(number) <= kLargestNumber)) throw usage;
    arguments.numbers.push_back(number);
  }
  // The count must match exactly: "tap 5" is refused, and so is "up 1".
  if (std::ssize(arguments.numbers) != command.numberCount) throw usage;
  return arguments;
}

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
  // On a blank line the search returns npos, which min cuts to the line's length. The name is then
  // empty and is answered as an unknown command.
  line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
  // Lets input with Windows line ends through.
  if (line.ends_with('\r')) line.remove_suffix(1);
  const std::string_view name = line.substr(0, line.find_first_of(" \t"));
  // Removes the name and just one separator, so "type  hi" with two blanks types " hi" with one.
  line.remove_prefix(std::min(name.size() + 1, line.size()));

  Json reply{{"ok", true}};
  try {
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw CommandError(fmt::format("unknown command '{}'", name));
    // The arguments are read in full before the function is called, so a malformed line never
    // reaches the driver.
    command->run(driver, ReadArguments(*command, line), reply);
  } catch (const CommandError& error) {
    // Replaces the whole reply, so nothing a command had already filled in goes out with the
    // error.
    reply = {{"ok", false}, {"error", error.what()}};
  }
  // An indent of -1 keeps the answer on one line, and invalid UTF-8 is replaced where dump would
  // otherwise throw.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace palvoro
