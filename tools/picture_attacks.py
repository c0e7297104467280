"""Measures the real game, in a window on an X server of its own, against players' pictures that a hostile
server or neighbour could give it: for each kind, a ranking of such players is put in the shared cloud file,
the ranking is opened on its world tab and its list dragged, and the game's peak of memory, its longest wait
between frames while the list is dragged, the downloads under way at once, its open descriptors and its day's
folder of pictures are read.

    /usr/bin/python3 -m tools.picture_attacks [--build build] [--only NAME] [--runs 3]

The pictures are made here, by hand, and served from this machine. Run it from the project's folder once the
game and palvoro-bench are built; --build names another build folder, such as one of an earlier version.
"""

import argparse
import http.server
import json
import os
import select
import shutil
import signal
import socketserver
import sqlite3
import statistics
import struct
import subprocess
import tempfile
import threading
import time
import zlib
from pathlib import Path

from tools.bench_game import SIZE, start_display

# A ranking long enough to scroll through for a while, and for the pictures that cost to decode, a page of
# them, which the game's own bound on waiting is set for.
ROWS = 200
PAGE = 12
DRAGS = 100
PATIENCE_SECONDS = 60
# Where the list of the ranking popup is, in window pixels at 720x1280.
LIST_X, LIST_TOP, LIST_BOTTOM = 360, 460, 860


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def deflate(pieces):
    packer = zlib.compressobj(9)
    out = [packer.compress(piece) for piece in pieces]
    return b"".join(out) + packer.flush()


def png(width, height, rows, before_data=b"", colour=0):
    """A PNG of 8-bit grey (colour 0) or RGB (2), its image data as `rows` gives it."""
    header = struct.pack(">IIBBBBB", width, height, 8, colour, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + before_data + chunk(b"IDAT", deflate(rows)) +
            chunk(b"IEND", b""))


def progressive_jpeg(side=1024, scans=86_302):
    """A grey progressive JPEG whose scan of the later values stands again and again: each takes 12 bytes, as
    one end-of-band run covers every block, and each makes the decoder walk every block once more."""
    def segment(marker, body):
        return bytes([0xFF, marker]) + struct.pack(">H", len(body) + 2) + body
    one_code = bytes([1] + [0] * 15)
    blocks = (side // 8) ** 2
    head = (b"\xFF\xD8" + segment(0xDB, b"\0" + b"\1" * 64) +
            segment(0xC2, struct.pack(">BHHB", 8, side, side, 1) + b"\1\x11\0") +
            segment(0xC4, b"\x00" + one_code + b"\x00") + segment(0xC4, b"\x10" + one_code + b"\xE0"))
    first = segment(0xDA, b"\1\1\0\0\0\0") + b"\0" * (blocks // 8)
    # The run of 2^14 blocks: its code of one bit, then fourteen bits of nought, then padding.
    later = segment(0xDA, b"\1\1\0\1\x3F\0") + bytes([0b00000000, 0b00000001])
    return head + first + later * scans + b"\xFF\xD9"


def attacks():
    """Each kind's picture (the same for every row, at an address of its own), whether its server holds back
    the last byte, and how long each row's id is."""
    def noise(side):
        seed, rows = 7, []
        for _ in range(side):
            row = bytearray(1 + 3 * side)
            for i in range(1, len(row)):
                seed = (seed * 1_103_515_245 + 12_345) & 0xFFFFFFFF
                row[i] = seed >> 16 & 0xFF
            rows.append(bytes(row))
        return png(side, side, rows, colour=2)
    text = chunk(b"zTXt", b"Comment\0\0" + zlib.compress(b"a" * 7_900_000, 9))
    inflating = png(1024, 1024, [bytes(1025)] * 1024 + [bytes(1 << 20)] * 875)
    return {
        "progressive JPEG, a scan 86,302 times": {"picture": progressive_jpeg(), "rows": PAGE},
        "PNG with 120 compressed texts": {"picture": png(64, 64, [bytes(65)] * 64, text * 120), "rows": PAGE},
        "PNG whose image data inflates to 900 MB": {"picture": inflating, "rows": PAGE},
        "server holds back the last byte": {"picture": b"", "hold": True},
        "the day's cache (1 MB pictures)": {"picture": noise(580)},
        "ids too long for a file name": {"picture": noise(128), "id": 300},
    }


class PictureServer(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True

    def __init__(self, picture, hold):
        self.picture, self.hold = picture, hold
        self.lock = threading.Lock()
        self.open = self.most_open = self.requests = 0
        self.stopping = threading.Event()
        super().__init__(("127.0.0.1", 0), PictureHandler)
        threading.Thread(target=self.serve_forever, daemon=True).start()

    def count(self, change):
        with self.lock:
            self.open += change
            self.most_open = max(self.most_open, self.open)
            self.requests += change > 0


class PictureHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *_):
        pass

    def do_GET(self):
        server = self.server
        server.count(1)
        try:
            body = server.picture if not server.hold else b"x" * 1000
            self.send_response(200)
            self.send_header("Content-Type", "image/png")
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Connection", "close")
            self.end_headers()
            if not server.hold:
                self.wfile.write(body)
                return
            self.wfile.write(body[:-1])
            self.wfile.flush()
            # Held until the game lets go of it.
            while not server.stopping.is_set():
                readable, _, _ = select.select([self.connection], [], [], 0.2)
                if readable and not self.connection.recv(4096):
                    return
        except OSError:
            pass
        finally:
            server.count(-1)
            self.close_connection = True


def plant_ranking(cloud, url, rows, id_length):
    """A ranking of so many players in a cloud file of the game's own form, each with a picture address."""
    database = sqlite3.connect(cloud)
    database.execute("CREATE TABLE IF NOT EXISTS texts(folder TEXT, name TEXT, text TEXT, PRIMARY KEY(folder, name))")
    for row in range(rows):
        uid = f"player-{row:04}"
        uid += "x" * max(0, (id_length or 0) - len(uid))
        info = {"bpLv": 1, "bpPoint": 100_000 - row, "pictureUrl": f"{url}/{row}", "userName": f"Player {row}"}
        database.execute("INSERT OR REPLACE INTO texts VALUES (?, ?, ?)",
                         ("/RANKING", uid, json.dumps(info, separators=(",", ":"))))
    database.commit()
    database.close()


class FrameWatch:
    """The times at which the X server reports the game's window painted."""

    def __init__(self, env):
        from Xlib import X, display as xdisplay
        from Xlib.ext import damage
        self.X, self.damage = X, damage
        self.server = xdisplay.Display(env["DISPLAY"])
        self.server.set_error_handler(lambda *_: None)
        self.server.damage_query_version()
        self.damaged = self.server.query_extension("DAMAGE").first_event + damage.DamageNotifyCode
        self.server.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.server.sync()
        self.times = []
        self.stop = threading.Event()
        threading.Thread(target=self._watch, daemon=True).start()

    def _watch(self):
        while not self.stop.is_set():
            if not self.server.pending_events():
                select.select([self.server], [], [], 0.005)
                continue
            event = self.server.next_event()
            if event.type == self.X.MapNotify:
                event.window.damage_create(self.damage.DamageReportNonEmpty)
                self.server.flush()
            elif event.type == self.damaged:
                self.server.damage_subtract(event.damage)
                self.times.append(time.monotonic())

    def longest_wait(self, since, until):
        """The longest time between paintings from `since` to the first painting after `until`."""
        longest, last = 0, since
        for painted in [t for t in self.times if t >= since]:
            longest = max(longest, painted - last)
            last = painted
            if painted >= until:
                return longest
        return max(longest, time.monotonic() - last)


class Game:
    def __init__(self, build, data, settings, env):
        self.env = env
        self.reach = None
        self.changed = threading.Condition()
        self.process = subprocess.Popen([build / "palvoro", "--data-dir", data, "--settings", settings,
                                         "--size", SIZE], env=env | {"PALVORO_LOG": "debug"},
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.most_descriptors = 0
        threading.Thread(target=self._read_log, daemon=True).start()
        threading.Thread(target=self._count_descriptors, daemon=True).start()

    def _read_log(self):
        for line in self.process.stderr:
            start = line.find("reach {")
            if start >= 0:
                with self.changed:
                    self.reach = json.loads(line[start + 6:])
                    self.changed.notify_all()

    def _count_descriptors(self):
        while self.process.poll() is None:
            try:
                self.most_descriptors = max(self.most_descriptors, len(os.listdir(f"/proc/{self.process.pid}/fd")))
            except OSError:
                pass
            time.sleep(0.05)

    def buttons(self, patience=PATIENCE_SECONDS):
        with self.changed:
            self.changed.wait_for(lambda: self.reach is not None, patience)
            return {button["action"]: button for button in (self.reach or {"buttons": []})["buttons"]}

    def tap(self, action):
        with self.changed:
            if not self.changed.wait_for(
                    lambda: self.reach and any(b["action"] == action for b in self.reach["buttons"]),
                    PATIENCE_SECONDS):
                raise SystemExit(f"the game did not offer {action}")
            button = next(b for b in self.reach["buttons"] if b["action"] == action)
        self.xdotool("mousemove", "--window", self.window(), str(button["x"]), str(button["y"]),
                     "mousedown", "1", "sleep", "0.05", "mouseup", "1")

    def drag(self, x, y1, y2, steps=12):
        moves = []
        for step in range(1, steps + 1):
            moves += ["mousemove", "--window", self.window(), str(x), str(y1 + (y2 - y1) * step // steps),
                      "sleep", "0.016"]
        self.xdotool("mousemove", "--window", self.window(), str(x), str(y1), "mousedown", "1", *moves,
                     "mouseup", "1")

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.env, check=True)

    def window(self):
        if not hasattr(self, "_window"):
            found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.process.pid)],
                                   env=self.env, capture_output=True, text=True, check=True)
            self._window = found.stdout.split()[0]
        return self._window

    def peak_megabytes(self):
        status = Path(f"/proc/{self.process.pid}/status").read_text()
        line = next(line for line in status.splitlines() if line.startswith("VmHWM:"))
        return int(line.split()[1]) / 1024

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(PATIENCE_SECONDS)
        except subprocess.TimeoutExpired:
            self.process.kill()


def folder_megabytes(folder):
    return sum(f.stat().st_size for f in Path(folder).rglob("*") if f.is_file()) / (1 << 20)


def run_attack(build, save, env, attack):
    work = Path(tempfile.mkdtemp(prefix="palvoro-attack-"))
    server = PictureServer(attack["picture"], attack.get("hold", False))
    try:
        shutil.copytree(save, work / "data")
        plant_ranking(work / "cloud.db", f"http://127.0.0.1:{server.server_address[1]}",
                      attack.get("rows", ROWS), attack.get("id"))
        (work / "settings.json").write_text(json.dumps({"cloudFile": str(work / "cloud.db")}))
        watch = FrameWatch(env)
        game = Game(build, work / "data", work / "settings.json", env)
        figures = {}
        try:
            buttons = game.buttons()
            deadline = time.monotonic() + PATIENCE_SECONDS
            while "OnClickRanking" not in buttons and time.monotonic() < deadline:
                # The day's gift comes first on a new day.
                for action in ("OnClickGiftOne", "OnClickClose", "OnClickButton_Close"):
                    if action in buttons:
                        game.tap(action)
                        break
                time.sleep(0.5)
                buttons = game.buttons()
            game.tap("OnClickRanking")
            game.tap("OnClick_WordRanking")
            time.sleep(1)
            opened = time.monotonic()
            drags = DRAGS if attack.get("hold") or "cache" in attack["name"] else 12
            for drag in range(drags):
                # Down the list, and now and then back to its top.
                if drag % 25 == 24:
                    for _ in range(6):
                        game.drag(LIST_X, LIST_TOP, LIST_BOTTOM, steps=6)
                else:
                    game.drag(LIST_X, LIST_BOTTOM, LIST_TOP)
                time.sleep(0.1)
            dragged = time.monotonic()
            # The game paints again once it gets to the last drag, however long it takes.
            while not any(t >= dragged for t in watch.times) and time.monotonic() < dragged + 600:
                time.sleep(0.1)
            longest = watch.longest_wait(opened, dragged)
            # Then a while for what is under way to come in.
            time.sleep(3)
            requests_before = server.requests
            if attack.get("id"):
                # Closed and opened again: nothing is fetched twice.
                game.xdotool("key", "--window", game.window(), "Escape")
                time.sleep(1)
                game.tap("OnClickRanking")
                game.tap("OnClick_WordRanking")
                time.sleep(3)
                figures["fetched again on reopening"] = server.requests - requests_before
            figures |= {
                "peak MB": round(game.peak_megabytes()),
                "longest wait for a frame while dragging, s": round(longest, 2),
                "downloads at once, most": server.most_open,
                "descriptors, most": game.most_descriptors,
                "requests": server.requests,
                "cache MB": round(folder_megabytes(work / "data/CashPicture"), 1)
                if (work / "data/CashPicture").exists() else 0,
                "drags": drags,
                "seconds": round(time.monotonic() - opened, 1),
            }
        finally:
            game.stop()
            watch.stop.set()
        return figures
    finally:
        server.stopping.set()
        server.shutdown()
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=Path, default=Path("build"))
    parser.add_argument("--only", help="the attacks whose names hold this text")
    parser.add_argument("--runs", type=int, default=1, help="launches of each attack, of which the medians are given")
    options = parser.parse_args()
    build = options.build.resolve()
    xserver, env = start_display()
    save = Path(tempfile.mkdtemp(prefix="palvoro-attack-save-"))
    try:
        print(f"Load average at the start: {' '.join(Path('/proc/loadavg').read_text().split()[:3])}", flush=True)
        subprocess.run([build / "palvoro-bench", "--prepare-save", save / "data", "30"], check=True,
                       stderr=subprocess.DEVNULL)
        for name, attack in attacks().items():
            if options.only and options.only not in name:
                continue
            attack["name"] = name
            runs = [run_attack(build, save / "data", env, attack) for _ in range(options.runs)]
            print(json.dumps({"attack": name} | {key: statistics.median(run[key] for run in runs) for key in runs[0]}),
                  flush=True)
        print(f"Load average at the end: {' '.join(Path('/proc/loadavg').read_text().split()[:3])}")
    finally:
        xserver.terminate()
        shutil.rmtree(save, ignore_errors=True)


if __name__ == "__main__":
    main()
