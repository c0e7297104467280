"""The sound baker renders a score to a file, and names the file and line, or the sound, of one that is faulty."""

import tempfile
import unittest
from pathlib import Path
from unittest import mock

from tools.bake import sound
from tools.bake.jobs import BakeError


class SoundTest(unittest.TestCase):
    def bake(self, text):
        """Bakes a project whose only score is `text`. Returns the folder of the baked sounds."""
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (root / "sound").mkdir()
        (root / "sound" / "test.score").write_text(text)
        with mock.patch.object(sound, "ASSETS", root):
            for job in sound.jobs(root / "out"):
                job.outputs[0].parent.mkdir(parents=True, exist_ok=True)
                job.run(*job.args)
        return root / "out" / "Sound"

    def test_a_score_becomes_a_sound(self):
        baked = self.bake("effect ding seconds=0.5\n  play marimba: C5 -\n")
        self.assertGreater(len(sound.decode(baked / "SE" / "ding.ogg")), sound.RATE // 10)

    def test_a_faulty_source_is_named(self):
        for text, fault in [
            ("effect ding\n  play marimba: H4\n", r"test.score:2: 'H4' is not a note"),
            ("effect ding\n  play kazoo: C5\n", r"test.score:2: 'kazoo' is not known"),
            ("effect ding\n  sox 0 synth 0.1 nowave 440\n", r"test.score: ding: sox failed"),
            ("effect ding\n  sox 0 synth 0.1 sine 440 vol 0\n", r"test.score: ding: it is silent"),
        ]:
            with self.subTest(fault), self.assertRaisesRegex(BakeError, fault):
                self.bake(text)


if __name__ == "__main__":
    unittest.main()
