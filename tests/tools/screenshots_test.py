"""The pictures that tools/screenshots.py takes are still those of docs/screenshots, within what rounding in the
renderer may change and a player cannot see, so that no change alters what a player sees unnoticed."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy
from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
DRIVE = Path(os.environ.get("PALVORO_DRIVE", ROOT / "build/palvoro-drive"))
PICTURES = ("stage", "result", "map")
# Differences are taken per pixel on its most different channel, in levels of 255. Painting by parts or
# pictures shrunk on the processor round a little differently along the edges of drawn pictures; a moved or
# resized piece changes far more.
MEAN_LEVELS = 1.0
FAR_LEVELS = 16
FAR_SHARE = 0.01


class ScreenshotsTest(unittest.TestCase):
    def test_the_game_shows_what_the_pictures_of_the_guide_show(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([sys.executable, ROOT / "tools/screenshots.py", "--drive", DRIVE, "--out", out],
                           check=True, capture_output=True)
            for name in PICTURES:
                with self.subTest(name):
                    shown = numpy.asarray(Image.open(Path(out) / f"{name}.png").convert("RGB"), dtype=int)
                    kept = numpy.asarray(Image.open(ROOT / "docs/screenshots" / f"{name}.png").convert("RGB"),
                                         dtype=int)
                    self.assertEqual(shown.shape, kept.shape)
                    difference = numpy.abs(shown - kept).max(axis=2)
                    advice = "if the change is meant, take the pictures anew with tools/screenshots.py"
                    self.assertLessEqual(difference.mean(), MEAN_LEVELS, advice)
                    self.assertLessEqual((difference > FAR_LEVELS).mean(), FAR_SHARE, advice)


if __name__ == "__main__":
    unittest.main()
