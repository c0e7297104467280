"""Measures what the bare lobby costs when it is left alone for a long while, which the shorter readings of
tools/bench_game.py miss: what comes back every few seconds (a pet that barks, a tidying of the pictures) weighs
in only over a minute. Beside it, Hex-a-Hop's title over the same time, as a yardstick, when it is installed.

    python3 -m tools.bench_ambient [--build build] [--build other/build] [--rounds 3] [--seconds 60]

Several builds are measured in turns, round after round, so that a busy machine weighs on each alike. Each
reading is the processor share over the whole time, with the per-second shares beside it to show the bursts.
With --perf FILE, the first round of the first build also records a profile of that minute (perf record -g).
"""

import argparse
import os
import shutil
import statistics
import subprocess
import tempfile
import time
from pathlib import Path

from tools import bench_game

SETTLE_SECONDS = 3
HEX_A_HOP = (["hex-a-hop"], {"SDL_AUDIODRIVER": "dummy"})


def load_average():
    return " ".join(Path("/proc/loadavg").read_text().split()[:3])


def shares_each_second(pid, seconds):
    """The share of a core that the process took in each second, and over all of them."""
    each = []
    start = last = bench_game.cpu_seconds(pid)
    for _ in range(seconds):
        time.sleep(1)
        now = bench_game.cpu_seconds(pid)
        each.append(now - last)
        last = now
    return (last - start) / seconds, each


def bare_lobby(save, env, seconds, perf=None):
    """Starts the game, takes the daily gift and closes what it opens, and reads the bare lobby left alone."""
    game = bench_game.Game(save, env)
    try:
        bench_game.wait_for_daily_reward(game)
        bench_game.pick_a_gift(game)
        time.sleep(SETTLE_SECONDS)
        recorder = None
        if perf:
            recorder = subprocess.Popen(["perf", "record", "-g", "-F", "499", "-o", str(perf), "-p",
                                         str(game.process.pid)], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        share = shares_each_second(game.process.pid, seconds)
        if recorder:
            recorder.send_signal(2)
            recorder.wait()
        return share
    finally:
        game.stop()


def hex_a_hop(env, seconds):
    program = shutil.which(HEX_A_HOP[0][0], path=os.environ.get("PATH", "") + ":/usr/games")
    if not program:
        return None
    home = Path(tempfile.mkdtemp(prefix="palvoro-bench-yardstick-"))
    own = env | {"HOME": str(home), "XDG_CONFIG_HOME": str(home / "config"),
                 "XDG_DATA_HOME": str(home / "data")} | HEX_A_HOP[1]
    process = subprocess.Popen([program] + HEX_A_HOP[0][1:], env=own, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        time.sleep(SETTLE_SECONDS)
        return shares_each_second(process.pid, seconds)
    finally:
        process.terminate()
        process.wait(bench_game.PATIENCE_SECONDS)
        shutil.rmtree(home, ignore_errors=True)


def describe(share, each):
    busy = sum(1 for second in each if second > 0.3)
    return (f"{share * 100:.1f} % (seconds above 30 %: {busy}; busiest second {max(each) * 100:.0f} %; "
            f"median second {statistics.median(each) * 100:.1f} %)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=Path, action="append", help="a build folder; several are taken in turns")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--seconds", type=int, default=60)
    parser.add_argument("--perf", type=Path, help="records a profile of the first build's first minute here")
    arguments = parser.parse_args()
    builds = arguments.build or [bench_game.BUILD]

    server, env = bench_game.start_display()
    save = Path(tempfile.mkdtemp(prefix="palvoro-ambient-save-"))
    readings = {build: [] for build in builds}
    yardstick = []
    try:
        print(f"Load average at the start: {load_average()}")
        subprocess.run([builds[0] / "palvoro-bench", "--prepare-save", save / "data", str(bench_game.STAGE)],
                       check=True, stderr=subprocess.DEVNULL)
        for round_number in range(arguments.rounds):
            for build in builds:
                bench_game.BUILD = build
                perf = arguments.perf if round_number == 0 and build == builds[0] else None
                share, each = bare_lobby(save / "data", env, arguments.seconds, perf)
                readings[build].append(share)
                print(f"  round {round_number + 1}, {build}: the bare lobby {describe(share, each)}; "
                      f"load {load_average()}", flush=True)
            measured = hex_a_hop(env, arguments.seconds)
            if measured:
                yardstick.append(measured[0])
                print(f"  round {round_number + 1}, Hex-a-Hop's title: {describe(*measured)}; "
                      f"load {load_average()}", flush=True)
        print(f"The bare lobby left alone over {arguments.seconds} s, medians of {arguments.rounds}:")
        for build, shares in readings.items():
            print(f"  {build}: {statistics.median(shares) * 100:.1f} % "
                  f"({', '.join(f'{share * 100:.1f}' for share in sorted(shares))})")
        if yardstick:
            print(f"  Hex-a-Hop's title: {statistics.median(yardstick) * 100:.1f} % "
                  f"({', '.join(f'{share * 100:.1f}' for share in sorted(yardstick))})")
        else:
            print("  (Hex-a-Hop is not installed; apt-get install hex-a-hop adds it)")
        print(f"Load average at the end: {load_average()}")
    finally:
        shutil.rmtree(save, ignore_errors=True)
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
