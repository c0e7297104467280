"""The picture baker bakes a drawing, and names the file of one that is faulty."""

import tempfile
import unittest
from pathlib import Path
from unittest import mock

from PIL import Image

from tools.bake import art, svg
from tools.bake.jobs import BakeError


def drawing(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">{body}</svg>'


class ArtTest(unittest.TestCase):
    def bake(self, sources):
        """Bakes a project that has only these sources. Returns the folder of the baked pictures."""
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for folder in ("sources", "art"):
            (root / folder).mkdir()
        for name, text in ({"icons.txt": ""} | sources).items():
            (root / "sources" / name).write_text(text)
        with mock.patch.multiple(art, ROOT=root, ART=root / "sources"), mock.patch.object(svg, "ROOT", root):
            for job in art.jobs(root):
                job.run(*job.args)
        return root / "art"

    def test_a_drawing_becomes_a_picture(self):
        baked = self.bake({"flag.svg": drawing('<rect width="20" height="10" fill="#f00"/>')})
        with Image.open(baked / "flag.png") as image:
            self.assertEqual((image.size, image.getpixel((15, 7))), ((30, 15), (255, 0, 0, 255)))

    def test_a_faulty_source_is_named(self):
        for name, text, fault in [
            ("torn.svg", drawing("<g>"), "mismatched tag"),
            ("flat.svg", '<svg width="20"/>', "'height' is missing"),
            ("lost.svg", drawing('<use href="#nowhere"/>'), 'nothing has the id "nowhere"'),
            ("odd.svg", drawing('<use href="noto:no-such-icon"/>'), 'there is no icon "no-such-icon"'),
            ("icons.txt", "dog\nodd no-such-icon", '2: icon_odd: there is no icon "no-such-icon"'),
        ]:
            with self.subTest(name), self.assertRaisesRegex(BakeError, f"^sources/{name}:.*{fault}"):
                self.bake({name: text})


if __name__ == "__main__":
    unittest.main()
