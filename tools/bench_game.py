"""Measures the real game as a player starts it, in a window on an X server of its own: the time from launch to a
lobby that takes input and to its first picture, the processor it takes while left alone on its screens and while
minimised, and its memory above that of an empty window.

    python3 -m tools.bench_game [--runs 5] [--build FOLDER[@PATH]]... [--paths copy,whole]

It reads what the game can reach from its debug log (the lines that start with "reach "), and taps as a player
would, with xdotool, so it needs no hook of its own. The first picture is timed from the X server's map and damage
events, which python3-xlib reads. Two other games, Tanglet and Hex-a-Hop, are measured beside it in the same run
when their Debian packages are installed, as yardsticks of what a game left alone costs on this machine. Run it
through scripts/bench, which builds what it starts.

Each build is measured on each way of presenting that --paths names (PALVORO_PRESENT: "copy" copies the changed
parts in place, "whole" swaps in whole frames), or on the one named after its folder ("own" leaves the choice to
the game, for a build that knows no other), one after the other in the same run. Every figure of the processor
is read as the game starts and again after the window has gone one pixel wider and back, and beside the screens
left alone stands active play: a drag along the longest answer of the fullest board and the falls after it.
"""

import argparse
import json
import os
import select
import shutil
import signal
import statistics
import subprocess
import tempfile
import threading
import time
from pathlib import Path

BUILD = Path(__file__).resolve().parent.parent / "build"
SIZE = "720x1280"
STAGE = 30
# The board with the most letters, for active play.
FULLEST_STAGE = 290
ACTIVE_SECONDS = 5
# A drag moves this many steps from tile to tile, this far apart, as a quick finger does.
DRAG_STEPS_PER_TILE = 4
DRAG_STEP_SECONDS = 0.02
# One pixel wider and back, as a player's resize that ends where it began.
RESIZED = "721x1280"
PATIENCE_SECONDS = 30
IDLE_RUNS = 3
SETTLE_SECONDS = 2
# Longer than a start of the game lasts, after which it notes in its cache what the start drew.
START_SECONDS = 4
IDLE_SECONDS = 5
# The system counts a process's time in hundredths of a second, so over 30 s a share moves in steps of 0.03 %:
# fine enough for the aim of 0.2 % while minimised, which over 10 s would be two steps.
MINIMISED_SECONDS = 30
# The resident set is read this long after the lobby takes input, in each timed launch, and the median kept.
MEMORY_AFTER_SECONDS = 3
EMPTY_WINDOW_RUNS = 3
# Other games, for comparison: a word game's new-game dialog and a puzzle's title screen.
# Without a sound device Hex-a-Hop does not start, so it is given SDL's silent one.
YARDSTICKS = {"Tanglet": (["tanglet"], {}), "Hex-a-Hop": (["hex-a-hop"], {"SDL_AUDIODRIVER": "dummy"})}


def start_display():
    """An X server on a free display, and the environment that points at it."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1200x1400x24", "-noreset"],
                              pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        display = pipe.readline().strip()
    env = {key: value for key, value in os.environ.items() if key not in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
    return server, env | {"DISPLAY": f":{display}", "PALVORO_LOG": "debug"}


def takes_input(reach):
    on_lobby = reach["screen"] == "Lobby" or any("DayReward" in popup for popup in reach["popups"])
    return on_lobby and bool(reach["buttons"])


def cpu_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rpartition(")")[2].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def cpu_share(pid, seconds=IDLE_SECONDS):
    before = cpu_seconds(pid)
    time.sleep(seconds)
    return (cpu_seconds(pid) - before) / seconds


def resident_megabytes_of(pid):
    return resident_megabytes(Path(f"/proc/{pid}/status").read_text())


class Game:
    """The real game on a copy of a prepared save, with its log read as it comes."""

    def __init__(self, save, env, started=None, process=None):
        self.folder = Path(tempfile.mkdtemp(prefix="palvoro-bench-"))
        shutil.copytree(save, self.folder / "data")
        self.ready = threading.Event()
        self.changed = threading.Condition()
        self.reach = None
        self.started = time.monotonic()
        self.process = subprocess.Popen([BUILD / "palvoro", "--data-dir", self.folder / "data", "--size", SIZE],
                                        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.seconds_to_lobby = None
        self.env = env
        threading.Thread(target=self._read_log, daemon=True).start()

    def _read_log(self):
        for line in self.process.stderr:
            start = line.find("reach {")
            if start < 0:
                continue
            reach = json.loads(line[start + 6:])
            with self.changed:
                self.reach = reach
                self.changed.notify_all()
            if not self.ready.is_set() and takes_input(reach):
                self.seconds_to_lobby = time.monotonic() - self.started
                self.ready.set()

    def wait_for_lobby(self):
        if not self.ready.wait(PATIENCE_SECONDS):
            raise SystemExit("the game did not reach its lobby")

    def wait_for(self, condition, what):
        with self.changed:
            if not self.changed.wait_for(lambda: self.reach and condition(self.reach), PATIENCE_SECONDS):
                raise SystemExit(f"the game did not reach {what}")
            return self.reach

    def tap(self, action):
        """Taps the button with this operation once the log says that a tap would reach it."""
        reach = self.wait_for(lambda r: any(b["action"] == action for b in r["buttons"]), action)
        button = next(b for b in reach["buttons"] if b["action"] == action)
        subprocess.run(["xdotool", "mousemove", "--window", self.window(), str(button["x"]), str(button["y"]),
                        "mousedown", "1", "sleep", "0.05", "mouseup", "1"], env=self.env, check=True)

    def window(self):
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.process.pid)],
                               env=self.env, capture_output=True, text=True, check=True)
        return found.stdout.split()[0]

    def cpu_share(self, seconds):
        return cpu_share(self.process.pid, seconds)

    def resident_megabytes(self):
        return resident_megabytes_of(self.process.pid)

    def resize_and_back(self):
        """Makes the window one pixel wider and then gives it its size again, as the X server reports to SDL."""
        window = self.window()
        for size in (RESIZED, SIZE):
            subprocess.run(["xdotool", "windowsize", window, *size.split("x")], env=self.env, check=True)
            time.sleep(0.5)

    def minimise(self, env):
        """Without a window manager, the state that one would set is set by hand; SDL takes it as minimising."""
        subprocess.run(["xprop", "-id", self.window(), "-f", "_NET_WM_STATE", "32a", "-set", "_NET_WM_STATE",
                        "_NET_WM_STATE_HIDDEN"], env=env, check=True)

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        self.process.wait(PATIENCE_SECONDS)
        shutil.rmtree(self.folder, ignore_errors=True)


def keep_cache(game, save):
    """Copies the cache that the game has written by the end of its start into the save."""
    time.sleep(START_SECONDS)
    if (game.folder / "data/cache").is_dir():
        shutil.copytree(game.folder / "data/cache", save / "cache", dirs_exist_ok=True)


def wait_for_daily_reward(game):
    game.wait_for(lambda r: any("DayReward" in popup for popup in r["popups"]) and r["buttons"], "the daily reward")


def pick_a_gift(game):
    """From the daily reward to the bare lobby."""
    game.tap("OnClickGiftOne")
    while True:
        reach = game.wait_for(lambda r: not r["popups"] and r["screen"] == "Lobby"
                              or any(b["action"] == "OnClickClose" for b in r["buttons"]), "the lobby")
        if not reach["popups"]:
            return
        game.tap("OnClickClose")
        time.sleep(0.5)


def idle_shares(save, env, resized=False):
    """The processor that the game takes while left alone on each of its screens, in one launch; with
    `resized`, the window is resized and back once it shows the daily reward, and keeps its size after."""
    game = Game(save, env)
    shares = {}

    def settle_and_measure(what):
        time.sleep(SETTLE_SECONDS)
        shares[what] = game.cpu_share(IDLE_SECONDS)

    try:
        wait_for_daily_reward(game)
        if resized:
            game.resize_and_back()
        settle_and_measure("the lobby with the daily reward over it")
        pick_a_gift(game)
        settle_and_measure("the lobby")
        game.tap("OnClickLevel")
        game.wait_for(lambda r: r["screen"] == "MainGame" and r["board"]["ready"], "a stage")
        settle_and_measure("a stage waiting for a drag")
        subprocess.run(["xdotool", "key", "--window", game.window(), "Escape"], env=env, check=True)
        game.wait_for(lambda r: any("TwoBtn" in popup for popup in r["popups"]), "the question over the stage")
        settle_and_measure("a question over the stage, which does not move")
        game.tap("OnClickTwoBtn")
        game.wait_for(lambda r: not r["popups"], "the stage again")
        game.tap("OnClickStageList")
        reach = game.wait_for(lambda r: r["screen"] == "StageList" or any("TwoBtn" in p for p in r["popups"]),
                              "the stage map")
        if reach["popups"]:
            game.tap("OnClickOneBtn")
            game.wait_for(lambda r: r["screen"] == "StageList" and not r["popups"], "the stage map")
        settle_and_measure("the stage map")
    finally:
        game.stop()
    return shares


def find_word(board, word):
    """The first and last tile of a straight line of tiles that spells the word, or None."""
    tiles = {(tile["row"], tile["col"]): tile for tile in board["tiles"]}
    wanted = word.upper()
    for first in board["tiles"]:
        for up, right in ((0, 1), (0, -1), (1, 0), (-1, 0)):
            row, col, spelt, line = first["row"], first["col"], "", []
            while (row, col) in tiles:
                line.append(tiles[(row, col)])
                spelt += tiles[(row, col)]["letter"].upper()
                if spelt == wanted:
                    return line
                if not wanted.startswith(spelt):
                    break
                row, col = row + up, col + right
    return None


def active_share(save, env, resized=False):
    """The processor over ACTIVE_SECONDS from a press on the fullest board: a drag along its longest answer that
    can be dragged, and the falls after it."""
    game = Game(save, env)
    try:
        wait_for_daily_reward(game)
        if resized:
            game.resize_and_back()
        pick_a_gift(game)
        game.tap("OnClickLevel")
        reach = game.wait_for(lambda r: r["screen"] == "MainGame" and r["board"]["ready"], "the fullest board")
        time.sleep(SETTLE_SECONDS)
        reach = game.reach
        lines = [line for line in (find_word(reach["board"], word) for word in reach["board"]["unfound"]) if line]
        if not lines:
            raise SystemExit("no answer of the fullest board lies in a straight line")
        line = max(lines, key=len)
        window = game.window()
        steps = []
        for here, there in zip(line, line[1:]):
            for step in range(1, DRAG_STEPS_PER_TILE + 1):
                x = here["x"] + (there["x"] - here["x"]) * step / DRAG_STEPS_PER_TILE
                y = here["y"] + (there["y"] - here["y"]) * step / DRAG_STEPS_PER_TILE
                steps += ["mousemove", "--window", window, str(round(x)), str(round(y)), "sleep",
                          str(DRAG_STEP_SECONDS)]
        before = cpu_seconds(game.process.pid)
        started = time.monotonic()
        subprocess.run(["xdotool", "mousemove", "--window", window, str(line[0]["x"]), str(line[0]["y"]),
                        "mousedown", "1", *steps, "mouseup", "1"], env=env, check=True)
        time.sleep(max(0.0, ACTIVE_SECONDS - (time.monotonic() - started)))
        share = (cpu_seconds(game.process.pid) - before) / (time.monotonic() - started)
        after = game.reach["board"]
        if len(after["unfound"]) >= len(reach["board"]["unfound"]):
            raise SystemExit("the drag found no word")
        return share
    finally:
        game.stop()


def first_picture(command, env, patience=PATIENCE_SECONDS):
    """Starts a program and times, from the X server's events, its first window being shown and the first
    picture in it that is not all one colour. Returns the process and the two times, in seconds from launch."""
    from Xlib import X, display as xdisplay
    from Xlib.ext import damage

    server = xdisplay.Display(env["DISPLAY"])
    # Xvfb refuses a query that the library makes of its own accord on opening; that is no concern here.
    server.set_error_handler(lambda *_: None)
    server.damage_query_version()
    damaged = server.query_extension("DAMAGE").first_event + damage.DamageNotifyCode
    server.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    server.sync()
    started = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shown = pictured = None
    try:
        while pictured is None and time.monotonic() - started < patience:
            if not server.pending_events():
                select.select([server], [], [], 0.005)
                continue
            event = server.next_event()
            now = time.monotonic() - started
            if event.type == X.MapNotify and event.window.get_attributes().win_class == X.InputOutput:
                shown = shown if shown is not None else now
                event.window.damage_create(damage.DamageReportNonEmpty)
                server.flush()
            elif event.type == damaged:
                server.damage_subtract(event.damage)
                geometry = event.drawable.get_geometry()
                pixels = event.drawable.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap,
                                                  0xFFFFFFFF).data
                if pixels.count(pixels[:4]) * 4 < len(pixels):
                    pictured = now
    finally:
        server.close()
    return process, shown, pictured


def launch_times(save, env, runs):
    """Medians of a few launches of the game: its window, its first picture and its lobby taking input."""
    shown, pictured, lobby = [], [], []
    for _ in range(runs):
        folder = Path(tempfile.mkdtemp(prefix="palvoro-bench-"))
        shutil.copytree(save, folder / "data")
        process, window, picture = first_picture([BUILD / "palvoro", "--data-dir", folder / "data", "--size", SIZE],
                                                 env)
        process.send_signal(signal.SIGTERM)
        process.wait(PATIENCE_SECONDS)
        shutil.rmtree(folder, ignore_errors=True)
        shown.append(window)
        pictured.append(picture)
    return statistics.median(shown), statistics.median(pictured), max(p - s for s, p in zip(shown, pictured))


def yardsticks(env, runs):
    """Other games' figures on the same machine in the same run, for those that are installed."""
    figures = {}
    path = os.environ.get("PATH", "") + ":/usr/games"
    for name, (command, settings) in YARDSTICKS.items():
        program = shutil.which(command[0], path=path)
        if not program:
            print(f"({name} is not installed; apt-get install {command[0]} adds it to the comparison)")
            continue
        home = Path(tempfile.mkdtemp(prefix="palvoro-bench-yardstick-"))
        own = env | {"HOME": str(home), "XDG_CONFIG_HOME": str(home / "config"),
                     "XDG_DATA_HOME": str(home / "data")} | settings
        shown, pictured, idle, memory = [], [], [], []
        for _ in range(runs):
            process, window, picture = first_picture([program] + command[1:], own)
            shown.append(window if window is not None else float("nan"))
            pictured.append(picture if picture is not None else float("nan"))
            time.sleep(SETTLE_SECONDS)
            idle.append(cpu_share(process.pid))
            memory.append(resident_megabytes_of(process.pid))
            process.terminate()
            try:
                process.wait(PATIENCE_SECONDS)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(home, ignore_errors=True)
        figures[name] = {"shown": statistics.median(shown), "pictured": statistics.median(pictured),
                         "idle": statistics.median(idle), "memory": statistics.median(memory)}
    return figures


def resident_megabytes(status):
    line = next(line for line in status.splitlines() if line.startswith("VmRSS:"))
    return int(line.split()[1]) / 1000


def percent(share):
    return f"{share * 100:.1f} %"


def load_average():
    return " ".join(Path("/proc/loadavg").read_text().split()[:3])


def measure(build, save, env, runs, idle_runs, others):
    """Every figure of one build on one way of presenting."""
    global BUILD
    BUILD = build
    game = None
    try:
        subprocess.run([BUILD / "palvoro-bench", "--prepare-save", save / "data", str(STAGE)], check=True,
                       stderr=subprocess.DEVNULL)
        subprocess.run([BUILD / "palvoro-bench", "--prepare-save", save / "fullest", str(FULLEST_STAGE)],
                       check=True, stderr=subprocess.DEVNULL)
        # The first start fills the disk cache, and the game's own, in which a start notes what it drew for the
        # next: the timed starts are those of a player who has played before, as the save's is. The rest are timed.
        launches, resident = [], []
        for run in range(runs + 1):
            game = Game(save / "data", env)
            game.wait_for_lobby()
            launches.append(game.seconds_to_lobby)
            time.sleep(MEMORY_AFTER_SECONDS)
            resident.append(game.resident_megabytes())
            if run == 0:
                keep_cache(game, save / "data")
                if (save / "data" / "cache").is_dir():
                    shutil.copytree(save / "data" / "cache", save / "fullest" / "cache", dirs_exist_ok=True)
            if run < runs:
                game.stop()
                game = None
        launches = sorted(launches[1:])
        print(f"Launch to a lobby that takes input, warm disk cache: median {statistics.median(launches):.3f} s, "
              f"slowest {launches[-1]:.3f} s of {runs}")

        used = statistics.median(resident[1:])
        game.minimise(env)
        time.sleep(1)
        minimised = game.cpu_share(MINIMISED_SECONDS)
        game.stop()
        game = None
        print(f"Processor while minimised: {minimised * 100:.2f} % of a core (over {MINIMISED_SECONDS} s)")

        shown, pictured, longest_blank = launch_times(save / "data", env, runs)
        print(f"First window shown: median {shown * 1000:.0f} ms; first picture in it: median "
              f"{pictured * 1000:.0f} ms, blank for {(pictured - shown) * 1000:.0f} ms "
              f"(at most {longest_blank * 1000:.0f} ms) of {runs}")
        for name, figures in others.items():
            print(f"  {name}: window {figures['shown'] * 1000:.0f} ms, first picture "
                  f"{figures['pictured'] * 1000:.0f} ms; Palvoro's first picture is "
                  f"{pictured / figures['pictured']:.2f} times its")

        for resized in (False, True):
            idle = [idle_shares(save / "data", env, resized) for _ in range(idle_runs)]
            active = sorted(active_share(save / "fullest", env, resized) for _ in range(idle_runs))
            print(f"Processor{' after a resize to ' + RESIZED + ' and back' if resized else ''}, median of "
                  f"{idle_runs} launches, each over {IDLE_SECONDS} s:")
            for what in idle[0]:
                shares = sorted(run[what] for run in idle)
                print(f"  {what}, left alone: {percent(statistics.median(shares))} of a core "
                      f"({', '.join(percent(share) for share in shares)})")
            print(f"  a drag along the longest answer of stage {FULLEST_STAGE} and the falls after it: "
                  f"{percent(statistics.median(active))} ({', '.join(percent(share) for share in active)})")
        for name, figures in others.items():
            print(f"  {name}, left alone: {percent(figures['idle'])} of a core")

        empty = [subprocess.run([BUILD / "palvoro-bench", "--empty-window", str(MEMORY_AFTER_SECONDS)], env=env,
                                capture_output=True, text=True, check=True) for _ in range(EMPTY_WINDOW_RUNS)]
        empty_megabytes = statistics.median(int(run.stdout.split()[-1]) / 1000 for run in empty)
        print(f"Memory, medians: {used:.1f} MB in the lobby {MEMORY_AFTER_SECONDS} s after it takes input "
              f"({', '.join(f'{megabytes:.1f}' for megabytes in sorted(resident[1:]))}), {empty_megabytes:.1f} MB "
              f"for an empty window of the same kind, {used - empty_megabytes:.1f} MB above it")
        for name, figures in others.items():
            print(f"  {name}: {figures['memory']:.0f} MB")
    finally:
        if game and game.process.poll() is None:
            game.process.kill()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--idle-runs", type=int, default=IDLE_RUNS)
    parser.add_argument("--build", action="append", default=[],
                        help="a build folder whose game is measured, as FOLDER or FOLDER@PATH; may be repeated")
    parser.add_argument("--paths", default="copy,whole",
                        help="the ways of presenting that a build without @PATH is measured on")
    arguments = parser.parse_args()
    measured = []
    for given in arguments.build or [str(BUILD)]:
        folder, _, path = given.partition("@")
        measured += [(Path(folder), each) for each in ([path] if path else arguments.paths.split(","))]

    server, env = start_display()
    try:
        print(f"Load average at the start: {load_average()}")
        others = yardsticks(env, arguments.runs)
        for folder, path in measured:
            print(f"==> {folder}, presenting {'as the game chooses' if path == 'own' else path} "
                  f"(load average {load_average()})")
            save = Path(tempfile.mkdtemp(prefix="palvoro-bench-save-"))
            own = env if path == "own" else env | {"PALVORO_PRESENT": path}
            try:
                measure(folder, save, own, arguments.runs, arguments.idle_runs, others)
            finally:
                shutil.rmtree(save, ignore_errors=True)
        print(f"Load average at the end: {load_average()}")
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
