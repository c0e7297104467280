// The two programs, run as a user would run them.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/base/strings.h"
#include "engine/ui/inspect.h"
#include "platform/sqlite/database.h"
#include "player/user_data_manager.h"
#include "support/scenario.h"

namespace palvoro {
namespace {

using namespace testing;
using Json = nlohmann::json;
namespace fs = std::filesystem;

// Combines two ways of running the game: shell scripts start the real programs, while the game
// inherited from Scenario runs inside the test. The second one finds out where buttons are and
// reads back what a real run has saved. Each test gets a fixture, and so a folder, of its own.
class Programs : public Scenario {
 protected:
  static constexpr double kLongestRunSeconds = 300;

  // Begins a shell script with the programs on its PATH, in an empty folder, with no display or sound.
  std::shared_ptr<const platform::ProcessCall> Begin(const std::string& script, std::string_view input = {}) {
    // The link names the test's own binary; the programs are expected beside it.
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    // Pointing the XDG folders at the test's folder keeps the user's own settings and progress out
    // of it. A test that wants a display has to set one in its script, after this.
    const std::string preamble =
        R"(cd "$1"; export PATH="$2:$PATH" XDG_CONFIG_HOME="$1" XDG_DATA_HOME="$1" )"
        "SDL_AUDIODRIVER=none; unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER; ";
    // After -c and the script, "sh" becomes $0, the folder $1 and the programs' folder $2. Passed
    // this way, paths with spaces need no escaping.
    return processes.Run({"sh", "-c", preamble + script, "sh", folder, programs}, input, kLongestRunSeconds);
  }

  // Blocks until the script has ended. One that has to keep running, such as a game or a display,
  // is started with Begin instead.
  std::string Output(const std::string& script, std::string_view input = {}) {
    const auto call = Begin(script, input);
    Until([&] { return call->Done(); });
    return call->output;
  }

  // In real time, unlike the scenario's waits.
  bool Until(const std::function<bool()>& condition) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(kLongestRunSeconds);
    // Polls before every check, the first included, so that the condition sees the processes as
    // they are now. A condition may itself call Output, whose inner wait has a deadline of its
    // own.
    for (processes.Poll(); !condition(); processes.Poll()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }

  // Waits for a script to write it.
  int NumberIn(const std::string& file) {
    std::string text;
    // echo writes the newline last, so a half-written number is not taken for a whole one. A file
    // that is not there yet reads as empty; if it never comes, stoi throws and the test fails.
    Until([&] { return (text = platform::ReadFile(folder / file).value_or("")).ends_with('\n'); });
    return std::stoi(text);
  }

  // Starts a second game on a copy of a running one's preferences, and lets it load the save.
  bool StartOnCopyOf(const fs::path& preferences) {
    // The real game may not have written anything yet. Callers poll, so this means "not yet"
    // rather than a failure.
    if (!fs::exists(preferences)) return false;
    options.dataDir = NewTempFolder();
    // VACUUM INTO gives a consistent snapshot even while the other game has the database open,
    // which copying the file would not. It needs a target that does not exist yet, hence the new
    // folder each time.
    platform::Database(preferences).Run("VACUUM INTO ?", {(options.dataDir / "preferences.db").string()});
    Start();
    WaitUntil([] { return Player().CurrentRecord() != nullptr; }, "the save to load");
    return true;
  }

  // Player() is the second game's player, so it may only be asked once StartOnCopyOf has loaded
  // the copy.
  bool TermsAgreedIn(const fs::path& preferences) {
    return StartOnCopyOf(preferences) && Player().IsAgreeTos();
  }

  // Starts an X server of its own and returns the "export DISPLAY=..." that scripts put before a command.
  std::string StartDisplay() {
    // exec keeps the shell's process id, so the number in `server` is that of Xvfb itself. With
    // -displayfd the server picks a free display and writes its number once it accepts
    // connections, so waiting for the file also waits for the server.
    Begin("echo $$ > server; exec Xvfb -displayfd 3 -screen 0 1200x700x24 -noreset 3> display");
    return fmt::format("export DISPLAY=:{}; ", NumberIn("display"));
  }

  void StopDisplay() {
    // Called after the game has ended, since a game still running would lose its display.
    kill(NumberIn("server"), SIGTERM);
    processes.Wait();
  }

  const fs::path folder = NewTempFolder();
  platform::Processes processes;
};

TEST_F(Programs, EachBadStartEndsWithAPlainMessage) {
  platform::WriteFile(folder / "bad.json", R"({"saveIv": 5})");
  // Held until the test ends, so that the cases naming `taken` find the folder in use.
  const platform::DataFolder taken(folder / "taken");
  // Each case fails for a reason of its own: a zero width, a path that runs through a file, a 30
  // February. The last one copies into a folder `palvoro` that only an earlier run can have made,
  // so the order counts.
  const std::pair<std::string, std::string> cases[] = {
      {"palvoro --colour", "--colour"},
      {"palvoro --size 0x100", "--size"},
      {"palvoro --settings missing.json", "missing.json"},
      {"palvoro --settings bad.json", "bad.json: \"saveIv\""},
      {"palvoro --data-dir bad.json/data", "cannot be written"},
      {"palvoro --data-dir taken", "already running"},
      {"palvoro", "no display"},
      {"palvoro-drive", "--data-dir"},
      {"palvoro-drive --data-dir data --now 2026-02-30T00:00:00Z", "--now"},
      {"palvoro-bench --prepare-save taken 5", "already running"},
      {"palvoro-bench --prepare-save data five", "a stage number: five"},
      {"cp bad.json palvoro/settings.json; palvoro", "palvoro/settings.json: \"saveIv\""},
  };
  for (const auto& [command, message] : cases) {
    // Only a plain 1 or 2 passes. A crash does not: a segmentation fault gives "status 139", where
    // the pattern wants a line end after the first digit.
    EXPECT_THAT(Output(command + " 2>&1; echo status $?"),
                AllOf(HasSubstr(message), ContainsRegex("status [12]\n")));
  }
}

TEST_F(Programs, TroubleAtTheStartIsShownOnTheDesktopWhenThereIsNoTerminal) {
  // Like a desktop that is slow to answer, this one does not end by itself.
  platform::WriteFile(folder / "notify-send",
                      "#!/bin/sh\necho \"$*\" >> shown; echo $$ > desktop; exec sleep 600\n");
  fs::permissions(folder / "notify-send", fs::perms::owner_all);
  const platform::DataFolder taken(folder / "taken");

  // The "." at the front of PATH puts the script above ahead of any real notify-send. It sleeps
  // for 600 seconds, longer than the 300 a run may take, so the game has to finish without waiting
  // for it.
  EXPECT_THAT(Output("PATH=.:$PATH DISPLAY=:0 palvoro --data-dir taken 2>&1"), HasSubstr("already running"));
  kill(NumberIn("desktop"), SIGTERM);
  EXPECT_THAT(platform::ReadFile(folder / "shown").value(), HasSubstr("already running"));
}

TEST_F(Programs, AnInstalledGameFindsItsAssetsFromAnyFolderAndPlaysOnWithoutSound) {
  const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path prefix = folder / "usr";
  // All other output is thrown away, leaving just the exit status. An ASSERT, because everything
  // below needs the installed files.
  ASSERT_EQ(Output(fmt::format("cmake --install '{}' --prefix '{}' >/dev/null 2>&1; echo $?", build.string(),
                               prefix.string())),
            "0\n");
  EXPECT_THAT(platform::ReadFile(prefix / "share/applications/palvoro.desktop").value_or(""),
              AllOf(HasSubstr("Exec=palvoro"), HasSubstr("Icon=palvoro")));
  EXPECT_GT(platform::LoadImage(prefix / "share/pixmaps/palvoro.png").value_or(platform::Image{}).width, 0);
  // What a desktop and a software centre read, as their own checkers see it.
  EXPECT_THAT(Output(fmt::format("desktop-file-validate '{}/share/applications/palvoro.desktop' 2>&1 && "
                                 "appstreamcli validate --explain '{}'/share/metainfo/*.xml 2>&1; echo $?",
                                 prefix.string(), prefix.string())),
              AllOf(HasSubstr("Validation was successful"), EndsWith("\n0\n")));
  for (const int side : {16, 24, 32, 48, 64, 128, 256, 512}) {
    const auto icon = prefix / fmt::format("share/icons/hicolor/{0}x{0}/apps/palvoro.png", side);
    // A missing icon becomes a default Image, so it fails this check without throwing and the
    // remaining sizes are still tested.
    EXPECT_EQ(platform::LoadImage(icon).value_or(platform::Image{}).width, side) << icon;
  }
  // Text in an SVG is drawn with whatever fonts the viewer has, so the icon must consist of shapes
  // alone.
  EXPECT_THAT(platform::ReadFile(prefix / "share/icons/hicolor/scalable/apps/palvoro.svg").value_or(""),
              AllOf(HasSubstr("<svg"), testing::Not(HasSubstr("<text"))));
  EXPECT_FALSE(fs::exists(prefix / "share/palvoro/desktop"));

  const std::string game = (prefix / "bin/palvoro").string();
  EXPECT_THAT(Output(game + " --version; " + game + " --help; echo status $?"),
              AllOf(StartsWith("palvoro 1."), HasSubstr("--data-dir DIR"), EndsWith("status 0\n")));

  // From the root folder, far from the build, and with no sound device to be had. Progress goes where the
  // desktop keeps programs' data.
  const std::string log = Output(
      fmt::format("cd /; PALVORO_LOG=debug SDL_VIDEODRIVER=offscreen timeout --preserve-status -s TERM 8 "
                  "'{}' 2>&1; echo status $?",
                  game));
  // timeout ends the game with SIGTERM after 8 seconds and, with --preserve-status, passes on the
  // game's own status instead of 124, so 0 means an orderly exit. Empty brackets after "silence"
  // would mean that the reason was missing.
  EXPECT_THAT(log, AllOf(HasSubstr("plays in silence"), Not(HasSubstr("silence ()")),
                         HasSubstr("reach {\"screen\""), EndsWith("status 0\n")));
  EXPECT_TRUE(fs::exists(folder / "palvoro/preferences.db"));
}

TEST_F(Programs, TheDriverAnswersEveryLineAndOutlivesBadOnes) {
  // Among them are an empty line, a missing argument, numbers out of range, a byte that is not
  // valid UTF-8, and a picture to be written over the folder `data`.
  const std::vector<std::string> bad = {"",        "jump",          "tap 1", "wait nan",
                                        "wait -1", "offline maybe", "\xFF",  "shot data"};
  const auto lines = Split(Output("palvoro-drive --data-dir data --size 360x640; echo $?",
                                  Join(bad, "\n") + "\nwait 3\nui\nboard\nshot a b.png\nquit\nui\n"),
                           '\n');
  // Eight bad lines and five good ones, from wait to quit, get an answer each. The exit status and
  // the empty piece after the last line break make 15; the ui after quit gets none.
  ASSERT_EQ(lines.size(), bad.size() + 7);
  for (size_t i = 0; i < bad.size() + 5; ++i)
    EXPECT_EQ(Json::parse(lines[i])["ok"], i >= bad.size()) << lines[i];
  // Answers come in the order of the commands, so with eight bad lines wait is at 8, ui at 9 and
  // board at 10.
  EXPECT_THAT(lines[bad.size() + 1], HasSubstr(R"("action":"OnClickAgreeAll")"));
  EXPECT_EQ(Json::parse(lines[bad.size() + 2])["tiles"], Json::array());
  EXPECT_EQ(lines[bad.size() + 5], "0");
  // The name has a space in it, so this also shows that shot takes the rest of the line as one
  // file name.
  EXPECT_EQ(platform::LoadImage(folder / "a b.png").value().height, 640);
}

TEST_F(Programs, TheDebugLogHoldsNoSaveAndNoKey) {
  const std::string log = Output("PALVORO_LOG=debug palvoro-drive --data-dir data 2>&1", "wait 1\n");
  // Output has waited for the driver to end, so the folder is free to be opened here.
  const auto saved = platform::DataFolder(folder / "data").OpenPreferences();
  platform::Settings settings;
  settings.OverlayFile(platform::Paths::ForUser().assets / "settings.json");

  // Shows that debug lines are in the log and that a save was logged. Without that, finding no
  // secrets would prove nothing.
  EXPECT_THAT(log, HasSubstr("SaveData Key : SharedData"));
  for (const std::string& secret :
       {saved->GetString("SharedData").value(), settings.saveKey, std::string("selectedLanguage")})
    EXPECT_THAT(log, Not(HasSubstr(secret)));
}

TEST_F(Programs, AClickInARealLetterboxedWindowReachesTheGame) {
  // The game inside the test has the same size as the real one, so its button positions hold for
  // the real window once the bar is added.
  options.size = {360, 640};
  Start();
  WaitForPopup("Tos");
  Wait(2);
  const auto buttons = ReachableButtons();
  const auto agree = std::ranges::find(buttons, "OnClickAgreeAll", &ButtonInfo::action);
  ASSERT_NE(agree, buttons.end());

  const std::string display = StartDisplay();
  const auto game = Begin(display + "echo $$ > game; exec palvoro --size 360x640");
  // Widened to 1160, the window has a bar of 400 on either side.
  const std::string click = display + fmt::format(
                                          "xdotool search --onlyvisible --name Palvoro windowsize 1160 640 "
                                          "windowmove 0 0 mousemove {:.0f} {:.0f} sleep 0.2 click 1",
                                          agree->point.x + 400, agree->point.y);
  // The first clicks may come before the window or the popup is there, so it clicks again until
  // the saved preferences show the agreement. A game that has ended also stops the wait, and the
  // ASSERT below tells the two apart.
  EXPECT_TRUE(Until([&] {
    Output(click);
    return game->Done() || TermsAgreedIn(folder / "palvoro/preferences.db");
  }));
  ASSERT_FALSE(game->Done()) << "the game ended by itself";

  kill(NumberIn("game"), SIGTERM);
  // Ok() is asked only once the call is done: the game has to answer SIGTERM with a clean exit.
  EXPECT_TRUE(Until([&] { return game->Done(); }) && game->Ok());
  StopDisplay();
}

// What the real game last logged that a player could reach, or null before it has said anything.
Json LastReach(const fs::path& log) {
  // Only the end: while something moves, the game says something new every frame.
  constexpr std::streamoff kTail = 256 * 1024;
  std::ifstream file(log, std::ios::binary | std::ios::ate);
  // Opened at its end, the file gives its size through tellg: of 300 KB, the first 44 are skipped,
  // and a shorter log is read from the start. The cut may fall inside a line, which does no harm,
  // as the search below runs from the back.
  file.seekg(std::max<std::streamoff>(0, file.tellg() - kTail));
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  const size_t start = text.rfind("reach {");
  if (start == std::string::npos) return nullptr;
  const size_t end = text.find('\n', start);
  // No line break yet means that the line is still being written. The 6 skips "reach " and keeps
  // the brace; broken JSON gives a discarded value instead of an exception, so callers check for
  // that as well as for null.
  return end == std::string::npos ? nullptr
                                  : Json::parse(text.substr(start + 6, end - start - 6), nullptr, false);
}

// Gives the logged board the form that FindWord takes, with each tile's place in the window.
probe::Board BoardFrom(const Json& reach) {
  probe::Board board{.stage = reach["stage"], .ready = reach["ready"], .unfound = reach["unfound"]};
  for (const Json& tile : reach["tiles"])
    board.tiles.push_back({tile["letter"], tile["row"], tile["col"], {tile["x"], tile["y"]}});
  return board;
}

std::optional<Vec2> ButtonIn(const Json& reach, std::string_view action) {
  for (const Json& button : reach["buttons"])
    if (button["action"] == action) return Vec2(button["x"], button["y"]);
  return std::nullopt;
}

TEST_F(Programs, TheRealGamesLogPlacesButtonsInTheWindowsPixels) {
  const std::string display = StartDisplay();
  // Wider than the picture's shape, the window has bars on either side.
  const auto game =
      Begin(display + "echo $$ > game; PALVORO_LOG=debug exec palvoro --size 1000x640 2> trace.log");
  const std::string window = "xdotool search --sync --onlyvisible --name Palvoro ";
  EXPECT_TRUE(Until([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const Json reach = LastReach(folder / "trace.log");
    if (game->Done()) return true;
    if (reach.is_null() || reach.is_discarded()) return false;
    if (const auto agree = ButtonIn(reach, "OnClickAgreeAll")) {
      // At 640 high the picture is 360 wide, which leaves (1000 - 360) / 2 = 320 on each side. A
      // position logged without that offset would make the click miss.
      EXPECT_GT(agree->x, 320) << "in the bar";
      // With --window %1 the position is relative to the window that the search found, wherever it
      // lies on the screen.
      Output(display + window +
             fmt::format("mousemove --window %1 {:.0f} {:.0f} click 1", agree->x, agree->y));
    }
    return TermsAgreedIn(folder / "palvoro/preferences.db");
  }));
  ASSERT_FALSE(game->Done()) << "the game ended by itself";

  kill(NumberIn("game"), SIGTERM);
  EXPECT_TRUE(Until([&] { return game->Done(); }) && game->Ok());
  StopDisplay();
}

TEST_F(Programs, TheRealGameInAWindowIsPlayedThroughAStageByTheMouse) {
  constexpr int kStage = 1;
  constexpr int kDragSteps = 8;
  PrepareSave(kStage);
  const std::string display = StartDisplay();
  const auto game =
      Begin(display + fmt::format("echo $$ > game; PALVORO_LOG=debug exec palvoro --data-dir '{}' "
                                  "--size 360x640 2> trace.log",
                                  options.dataDir.string()));
  const std::string window = "xdotool search --sync --onlyvisible --name Palvoro ";
  const auto mouseAt = [](Vec2 point) {
    return fmt::format("mousemove --window %1 {:.0f} {:.0f} ", point.x, point.y);
  };

  // As a player would: the lobby's play button, then word after word, and past whatever else shows up.
  std::vector<std::string> dragged;
  // Each turn reads the latest state from the log and makes one move at most, so a move that had
  // no effect is simply tried again. The popup named "Passport" is taken as the sign that the
  // stage is cleared.
  const bool cleared = Until([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const Json reach = LastReach(folder / "trace.log");
    if (reach.is_null() || reach.is_discarded() || game->Done()) return game->Done();
    for (const Json& popup : reach["popups"])
      if (popup.get<std::string>().find("Passport") != std::string::npos) return true;
    const probe::Board board = BoardFrom(reach["board"]);
    // The first word still to be found that FindWord can place on the present board; words it
    // cannot place are left for a later turn.
    const auto answer =
        std::ranges::find_if(board.unfound, [&](auto& word) { return FindWord(board, word).has_value(); });
    const auto shut = ButtonIn(reach, "OnClickCloseAd");
    // The branches go by urgency: a word only on a ready board with no popup over it, then an
    // advert's close button, then the lobby's play button. Escape is for whatever else is in the
    // way.
    if (board.ready && reach["popups"].empty() && answer != board.unfound.end()) {
      const auto [from, to] = FindWord(board, *answer).value();
      std::string moves;
      // The steps run from 1/8 to 8/8, so the last one lands exactly on the final letter. The
      // short sleeps spread the drag out in time, as a hand would, instead of jumping there at
      // once.
      for (int step = 1; step <= kDragSteps; ++step)
        moves += mouseAt(Lerp(from, to, static_cast<float>(step) / kDragSteps)) + "sleep 0.03 ";
      Output(display + window + mouseAt(from) + "mousedown 1 " + moves + "mouseup 1");
      // Records the attempt, not a success; whether the words counted is seen from the stage being
      // cleared.
      dragged.push_back(*answer);
    } else if (shut) {
      Output(display + window + mouseAt(*shut) + "click 1");
    } else if (const auto play = ButtonIn(reach, "OnClickLevel"); play && reach["popups"].empty()) {
      Output(display + window + mouseAt(*play) + "click 1");
    } else if (!reach["popups"].empty() || ButtonIn(reach, "OnClick_ProcessNext")) {
      // Keys go to the focused window, and this bare X server has no window manager to give the
      // focus, so it is set first.
      Output(display + window + "windowfocus --sync %1 key Escape");
    }
    return false;
  });
  EXPECT_TRUE(cleared) << platform::ReadFile(folder / "trace.log").value_or("").substr(0, 3000);
  ASSERT_FALSE(game->Done()) << "the game ended by itself";
  // Guards against a stage that counts as cleared without a single word having been dragged.
  EXPECT_THAT(dragged, Not(IsEmpty()));

  kill(NumberIn("game"), SIGTERM);
  EXPECT_TRUE(Until([&] { return game->Done(); }) && game->Ok());
  StopDisplay();
  // The real game has ended by now, so the copy holds its final save: stars for stage 1, and stage
  // 2 as the last one reached.
  ASSERT_TRUE(StartOnCopyOf(options.dataDir / "preferences.db"));
  EXPECT_GT(Player().GetStageStar(kStage), 0);
  EXPECT_EQ(Player().LastStage(), kStage + 1);
}

}  // namespace
}  // namespace palvoro
