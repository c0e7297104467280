"""Measures the real game as a player starts it, in a window on an X server of its own: the time from launch to a
lobby that takes input, the processor it uses while minimised, and its memory above that of an empty window.

    python3 -m tools.bench_game [--runs 5]

It reads what the game can reach from its debug log (the lines that start with "reach "), so it needs no hook of
its own. Run it through scripts/bench, which builds what it starts.
"""

import argparse
import json
import os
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
PATIENCE_SECONDS = 30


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


class Game:
    """The real game on a copy of a prepared save, with its log read as it comes."""

    def __init__(self, save, env):
        self.folder = Path(tempfile.mkdtemp(prefix="palvoro-bench-"))
        shutil.copytree(save, self.folder / "data")
        self.ready = threading.Event()
        self.started = time.monotonic()
        self.process = subprocess.Popen([BUILD / "palvoro", "--data-dir", self.folder / "data", "--size", SIZE],
                                        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.seconds_to_lobby = None
        threading.Thread(target=self._read_log, daemon=True).start()

    def _read_log(self):
        for line in self.process.stderr:
            start = line.find("reach {")
            if start >= 0 and not self.ready.is_set() and takes_input(json.loads(line[start + 6:])):
                self.seconds_to_lobby = time.monotonic() - self.started
                self.ready.set()

    def wait_for_lobby(self):
        if not self.ready.wait(PATIENCE_SECONDS):
            raise SystemExit("the game did not reach its lobby")

    def cpu_seconds(self):
        fields = Path(f"/proc/{self.process.pid}/stat").read_text().rpartition(")")[2].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def cpu_share(self, seconds):
        before = self.cpu_seconds()
        time.sleep(seconds)
        return (self.cpu_seconds() - before) / seconds

    def resident_megabytes(self):
        return resident_megabytes(Path(f"/proc/{self.process.pid}/status").read_text())

    def minimise(self, env):
        """Without a window manager, the state that one would set is set by hand; SDL takes it as minimising."""
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.process.pid)],
                               env=env, capture_output=True, text=True, check=True)
        window = found.stdout.split()[0]
        subprocess.run(["xprop", "-id", window, "-f", "_NET_WM_STATE", "32a", "-set", "_NET_WM_STATE",
                        "_NET_WM_STATE_HIDDEN"], env=env, check=True)

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        self.process.wait(PATIENCE_SECONDS)
        shutil.rmtree(self.folder, ignore_errors=True)


def resident_megabytes(status):
    line = next(line for line in status.splitlines() if line.startswith("VmRSS:"))
    return int(line.split()[1]) / 1000


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=5)
    runs = parser.parse_args().runs

    server, env = start_display()
    save = Path(tempfile.mkdtemp(prefix="palvoro-bench-save-"))
    game = None
    try:
        subprocess.run([BUILD / "palvoro-bench", "--prepare-save", save / "data", str(STAGE)], check=True,
                       stderr=subprocess.DEVNULL)
        # The first start fills the disk cache; the rest are timed.
        launches = []
        for run in range(runs + 1):
            game = Game(save / "data", env)
            game.wait_for_lobby()
            launches.append(game.seconds_to_lobby)
            if run < runs:
                game.stop()
                game = None
        launches = sorted(launches[1:])
        print(f"Launch to a lobby that takes input, warm disk cache: median {statistics.median(launches):.3f} s, "
              f"slowest {launches[-1]:.3f} s of {runs}")

        time.sleep(3)
        shown = game.cpu_share(5)
        used = game.resident_megabytes()
        game.minimise(env)
        time.sleep(1)
        minimised = game.cpu_share(10)
        game.stop()
        game = None
        print(f"Processor: {shown * 100:.1f} % of a core shown in the lobby, "
              f"{minimised * 100:.2f} % minimised (over 10 s)")

        empty = subprocess.run([BUILD / "palvoro-bench", "--empty-window", "3"], env=env, capture_output=True,
                               text=True, check=True)
        empty_megabytes = int(empty.stdout.split()[-1]) / 1000
        print(f"Memory: {used:.0f} MB in the lobby, {empty_megabytes:.0f} MB for an empty window of the same kind, "
              f"{used - empty_megabytes:.0f} MB above it")
    finally:
        if game and game.process.poll() is None:
            game.process.kill()
        shutil.rmtree(save, ignore_errors=True)
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
