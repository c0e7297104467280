// The two programs, run as a user would run them.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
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

class Programs : public Scenario {
 protected:
  static constexpr double kLongestRunSeconds = 300;

  // Begins a shell script with the programs on its PATH, in an empty folder, with no display or sound.
  std::shared_ptr<const platform::ProcessCall> Begin(const std::string& script, std::string_view input = {}) {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const std::string preamble =
        R"(cd "$1"; export PATH="$2:$PATH" XDG_CONFIG_HOME="$1" XDG_DATA_HOME="$1" )"
        "SDL_AUDIODRIVER=none; unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER; ";
    return processes.Run({"sh", "-c", preamble + script, "sh", folder, programs}, input, kLongestRunSeconds);
  }

  std::string Output(const std::string& script, std::string_view input = {}) {
    const auto call = Begin(script, input);
    Until([&] { return call->Done(); });
    return call->output;
  }

  // In real time, unlike the scenario's waits.
  bool Until(const std::function<bool()>& condition) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(kLongestRunSeconds);
    for (processes.Poll(); !condition(); processes.Poll()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }

  // Waits for a script to write it.
  int NumberIn(const std::string& file) {
    std::string text;
    Until([&] { return (text = platform::ReadFile(folder / file).value_or("")).ends_with('\n'); });
    return std::stoi(text);
  }

  // Starts a second game on a copy of a running one's preferences, and asks it.
  bool TermsAgreedIn(const fs::path& preferences) {
    if (!fs::exists(preferences)) return false;
    options.dataDir = NewTempFolder();
    platform::Database(preferences).Run("VACUUM INTO ?", {(options.dataDir / "preferences.db").string()});
    Start();
    WaitUntil([] { return Player().CurrentRecord() != nullptr; }, "the save to load");
    return Player().IsAgreeTos();
  }

  const fs::path folder = NewTempFolder();
  platform::Processes processes;
};

TEST_F(Programs, EachBadStartEndsWithAPlainMessage) {
  platform::WriteFile(folder / "bad.json", R"({"saveIv": 5})");
  const platform::DataFolder taken(folder / "taken");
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
      {"cp bad.json palvoro/settings.json; palvoro", "palvoro/settings.json: \"saveIv\""},
  };
  for (const auto& [command, message] : cases) {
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

  EXPECT_THAT(Output("PATH=.:$PATH DISPLAY=:0 palvoro --data-dir taken 2>&1"), HasSubstr("already running"));
  kill(NumberIn("desktop"), SIGTERM);
  EXPECT_THAT(platform::ReadFile(folder / "shown").value(), HasSubstr("already running"));
}

TEST_F(Programs, TheDriverAnswersEveryLineAndOutlivesBadOnes) {
  const std::vector<std::string> bad = {"",        "jump",          "tap 1", "wait nan",
                                        "wait -1", "offline maybe", "\xFF",  "shot data"};
  const auto lines = Split(Output("palvoro-drive --data-dir data --size 360x640; echo $?",
                                  Join(bad, "\n") + "\nwait 3\nui\nboard\nshot a b.png\nquit\nui\n"),
                           '\n');
  ASSERT_EQ(lines.size(), bad.size() + 7);
  for (size_t i = 0; i < bad.size() + 5; ++i)
    EXPECT_EQ(Json::parse(lines[i])["ok"], i >= bad.size()) << lines[i];
  EXPECT_THAT(lines[bad.size() + 1], HasSubstr(R"("action":"OnClickAgreeAll")"));
  EXPECT_EQ(Json::parse(lines[bad.size() + 2])["tiles"], Json::array());
  EXPECT_EQ(lines[bad.size() + 5], "0");
  EXPECT_EQ(platform::LoadImage(folder / "a b.png").value().height, 640);
}

TEST_F(Programs, TheDebugLogHoldsNoSaveAndNoKey) {
  const std::string log = Output("PALVORO_LOG=debug palvoro-drive --data-dir data 2>&1", "wait 1\n");
  const auto saved = platform::DataFolder(folder / "data").OpenPreferences();
  platform::Settings settings;
  settings.OverlayFile(platform::Paths::ForUser().assets / "settings.json");

  EXPECT_THAT(log, HasSubstr("SaveData Key : SharedData"));
  for (const std::string& secret :
       {saved->GetString("SharedData").value(), settings.saveKey, std::string("selectedLanguage")})
    EXPECT_THAT(log, Not(HasSubstr(secret)));
}

TEST_F(Programs, AClickInARealLetterboxedWindowReachesTheGame) {
  options.size = {360, 640};
  Start();
  WaitForPopup("Tos");
  Wait(2);
  const auto buttons = ReachableButtons();
  const auto agree = std::ranges::find(buttons, "OnClickAgreeAll", &ButtonInfo::action);
  ASSERT_NE(agree, buttons.end());

  Begin("echo $$ > server; exec Xvfb -displayfd 3 -screen 0 1200x700x24 -noreset 3> display");
  const std::string display = fmt::format("export DISPLAY=:{}; ", NumberIn("display"));
  const auto game = Begin(display + "echo $$ > game; exec palvoro --size 360x640");
  // Widened to 1160, the window has a bar of 400 on either side.
  const std::string click = display + fmt::format(
                                          "xdotool search --onlyvisible --name Palvoro windowsize 1160 640 "
                                          "windowmove 0 0 mousemove {:.0f} {:.0f} sleep 0.2 click 1",
                                          agree->point.x + 400, agree->point.y);
  EXPECT_TRUE(Until([&] {
    Output(click);
    return game->Done() || TermsAgreedIn(folder / "palvoro/preferences.db");
  }));
  ASSERT_FALSE(game->Done()) << "the game ended by itself";

  kill(NumberIn("game"), SIGTERM);
  EXPECT_TRUE(Until([&] { return game->Done(); }) && game->Ok());
  kill(NumberIn("server"), SIGTERM);
  processes.Wait();
}

}  // namespace
}  // namespace palvoro
