"""Gathers the first inputs of each fuzz target from the game's own files: python3 -m tools.fuzz_seeds OUT.

Each target gets a folder OUT/<target> of real inputs, in the form that the target reads (see fuzz/): the baked
assets, the replies that the built-in services give, and the save that a new game writes, which the headless
driver makes when it is given as DRIVE. Only what is small is taken, so that a seed's run stays short.
"""

import base64
import io
import json
import os
import sqlite3
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "build" / "assets"
SMALL = 64 << 10


def wav(rate, bits, channels, seconds):
    frame = channels * bits // 8
    data = bytes(int(rate * seconds) * frame)
    fmt = struct.pack("<HHIIHH", 1, channels, rate, rate * frame, frame, bits)
    return b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVEfmt " + struct.pack("<I", 16) + fmt + b"data" + \
        struct.pack("<I", len(data)) + data


class Seeds:
    def __init__(self, out):
        self.out = Path(out)

    def add(self, target, name, content):
        folder = self.out / target
        folder.mkdir(parents=True, exist_ok=True)
        (folder / name).write_bytes(content if isinstance(content, bytes) else content.encode())

    def files(self, target, paths, prefix=b""):
        for path in paths:
            if path.is_file() and path.stat().st_size <= SMALL:
                self.add(target, path.parent.name + "_" + path.name, prefix + path.read_bytes())


def dictionary_replies(seeds):
    for language in ("en", "kr"):
        lines = (ASSETS / "dictionary" / f"{language}.tsv").read_text().splitlines()
        for number, line in enumerate(lines[:: max(1, len(lines) // 40)]):
            cells = line.split("\t")
            entry = {"id": cells[2], "lang": cells[1], "pos": cells[3], "definitions": cells[4:]}
            seeds.add("look_up_reply", f"{language}_{number}.json", json.dumps({"entries": [entry, entry]}))
        seeds.add("dictionary_file", f"{language}.tsv", "\n".join(lines[:300]) + "\n")


def saved_texts(drive):
    """The texts that a new game stores, as the preferences hold them."""
    if not drive:
        return []
    with tempfile.TemporaryDirectory() as folder:
        commands = "wait 3\ntap 360 1100\nwait 2\nquit\n"
        subprocess.run([drive, "--data-dir", folder], input=commands.encode(), capture_output=True, timeout=120,
                       check=False)
        database = Path(folder) / "preferences.db"
        if not database.exists():
            return []
        with sqlite3.connect(database) as connection:
            rows = connection.execute("SELECT key, value FROM preferences").fetchall()
    return [(key, value) for key, value in rows if isinstance(value, str) and len(value) > 40]


def cloud_file(texts):
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "cloud.db"
        with sqlite3.connect(path) as connection:
            connection.execute(
                "CREATE TABLE texts(folder TEXT, name TEXT, text TEXT, PRIMARY KEY(folder, name))")
            for name, text in texts:
                connection.execute("INSERT INTO texts VALUES (?, ?, ?)", ("/USERS/FACEBOOK/player", name, text))
            connection.execute("INSERT INTO texts VALUES ('/RANKING', 'player', ?)",
                               ('{"bpLv":3,"bpPoint":120,"name":"Ann"}',))
        return path.read_bytes()


def main(out, drive=None):
    seeds = Seeds(out)
    seeds.files("settings", [ROOT / "config" / "settings.json", ASSETS / "settings.json"])
    remote = json.loads((ROOT / "config" / "settings.json").read_text()).get("remoteSettings", {})
    seeds.add("remote_settings_reply", "built_in.json", json.dumps(remote))
    seeds.add("remote_settings_reply", "some.json",
              '{"Android_version_key":"1.2.0","mission_time":"9","rankTabView":true,"ad_dictionary_time":"300"}')
    for number, date in enumerate(("Tue, 29 Dec 2026 21:51:09 GMT", "Sunday, 06-Nov-94 08:49:37 GMT",
                                   "Sun Nov  6 08:49:37 1994")):
        seeds.add("clock_reply", f"date_{number}", date)
    seeds.add("coupon_reply", "granted.json",
              '{"state":1,"rewards":[{"type":1,"index":0,"count":100},{"type":0,"index":3,"count":1}]}')
    seeds.add("coupon_reply", "refused.json", '{"state":3,"rewards":[]}')
    dictionary_replies(seeds)

    speech = [wav(16000, 16, 1, 0.05), wav(22050, 16, 1, 0.05), wav(8000, 8, 2, 0.05)]
    for number, sound in enumerate(speech):
        seeds.add("speech_reply", f"reply_{number}", b"\0" + json.dumps(
            {"audioContent": base64.b64encode(sound).decode()}).encode())
        seeds.add("speech_reply", f"sound_{number}", b"\1" + sound)
        seeds.add("wav", f"sound_{number}.wav", sound)
    seeds.files("wav", sorted((ASSETS / "Sound" / "SE").glob("*.ogg"))[:6])

    pictures = sorted((ASSETS / "art").glob("*.png"))[:30] + sorted((ASSETS / "art").glob("*_small.jpg"))
    seeds.files("picture", pictures)
    try:
        from PIL import Image  # the asset tools' own, to make a progressive JPEG that the assets lack
        for progressive in (False, True):
            picture = io.BytesIO()
            Image.new("RGB", (24, 16), (200, 120, 40)).save(picture, "JPEG", progressive=progressive)
            seeds.add("picture", f"made_{int(progressive)}.jpg", picture.getvalue())
    except ImportError:
        pass

    for language in ("en", "fr", "kr"):
        seeds.files("stage_file", sorted((ASSETS / "stages" / language).glob("*"))[:10])
        seeds.files("stage_file", sorted((ASSETS / "story" / language).glob("*"))[:5])
    for table in sorted((ASSETS / "tables").glob("*")):
        if table.stat().st_size <= SMALL:
            seeds.add("tables", table.name, table.name.encode() + b"\n" + table.read_bytes())

    texts = saved_texts(drive)
    for key, value in texts:
        seeds.add("save_text", key, b"\0" + value.encode())
        seeds.add("cloud_rows", key, b"\0" + value.encode())
    seeds.add("save_text", "plain.json", b"\3" + b'{"selectedLanguage":1,"coins":20}')
    seeds.add("cloud_rows", "ranking.json", b'\0{"bpLv":3,"bpPoint":120,"name":"Ann"}')
    seeds.add("cloud_rows", "cloud.db", b"\1" + cloud_file(texts))


if __name__ == "__main__":
    main(sys.argv[1], os.environ.get("DRIVE"))
