#!/usr/bin/env python3
"""Measures what a hostile look-up service costs the game, on the headless driver.

    tools/reply_attacks.py [--drive build/palvoro-drive] [--runs 3]

For each reply below, a loopback server answers every look-up with it, and a new player plays the first stage
up to its first answer and taps that answer's row, which looks the word up. The driver then runs frame by
frame until the dictionary's page shows (or the driver dies, or two minutes pass). It prints the driver's peak
resident set (VmHWM) and the longest wall time that one frame took, the medians of the runs.
"""

import argparse
import http.server
import json
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from tools.screenshots import Driver  # noqa: E402

FRAME = 1 / 60
PATIENCE_SECONDS = 120


def empty_definitions(count, pos=""):
    entries = [{"id": "word", "pos": pos, "definitions": [""] * count}]
    return json.dumps({"entries": entries}, separators=(",", ":")).encode()


ATTACKS = {
    "a 100 kB part of speech before 20,000 empty definitions": empty_definitions(20_000, "n" * 100_000),
    "80,000 empty definitions": empty_definitions(80_000),
}


def serve(body):
    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):  # noqa: N802, the library's name
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *_):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class SetDriver(Driver):
    """The screenshots' driver, on settings of its own."""

    def __init__(self, program, data, settings):  # pylint: disable=super-init-not-called
        self.process = subprocess.Popen([program, "--data-dir", data, "--settings", settings],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True)


def peak_megabytes(pid):
    try:
        lines = Path(f"/proc/{pid}/status").read_text().splitlines()
    except OSError:
        return 0
    for line in lines:
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) / 1024
    return 0


def one_run(drive, body):
    server = serve(body)
    with tempfile.TemporaryDirectory() as data:
        settings = Path(data) / "settings.json"
        settings.write_text(json.dumps({"dictionaryUrl": f"http://127.0.0.1:{server.server_port}"}))
        game = SetDriver(drive, str(Path(data) / "game"), str(settings))
        game.wait(3)
        game.tap("OnClickAgreeAll")
        game.tap("OnClickSkip")
        game.spell(4)
        game.spell(1)
        game.wait(2)
        game.tap("OnClickButton")
        longest, peak, started, outcome = 0.0, 0.0, time.monotonic(), "timed out"
        while time.monotonic() - started < PATIENCE_SECONDS:
            peak = max(peak, peak_megabytes(game.process.pid))
            before = time.monotonic()
            try:
                game.send(f"wait {FRAME}")
            except (ValueError, BrokenPipeError, RuntimeError):
                outcome = "the driver died"
                break
            longest = max(longest, time.monotonic() - before)
            labels = game.send("ui")["labels"]
            if any(label["text"].startswith(("word", "WORD")) for label in labels):
                outcome = "page shown"
                break
        if game.process.poll() is None:
            peak = max(peak, peak_megabytes(game.process.pid))
        game.process.kill()
        game.process.wait()
    server.shutdown()
    return peak, longest, outcome


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", default="build/palvoro-drive")
    parser.add_argument("--runs", type=int, default=3)
    options = parser.parse_args()
    for name, body in ATTACKS.items():
        runs = [one_run(options.drive, body) for _ in range(options.runs)]
        peaks = [peak for peak, _, _ in runs]
        print(f"{name}: VmHWM {statistics.median(peaks):.0f} MB, longest frame "
              f"{statistics.median(longest for _, longest, _ in runs):.2f} s, "
              f"{', '.join(sorted({outcome for _, _, outcome in runs}))}", flush=True)


if __name__ == "__main__":
    sys.exit(main())
