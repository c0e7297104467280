"""Lays baked pictures out side by side: python3 -m tools.contact_sheet sheet.png 'photo_*' 'flag_*'"""

import argparse
import fnmatch
import json
import math
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from .bake.jobs import NODE_MODULES, ROOT

FONT = NODE_MODULES / "@expo-google-fonts/nunito/800ExtraBold/Nunito_800ExtraBold.ttf"
GAP, CAPTION_HEIGHT = 10, 18


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path)
    parser.add_argument("patterns", nargs="+", help="picture names, with * and ? as wildcards")
    parser.add_argument("--cell", type=int, default=160, help="the longest side of a picture, in pixels")
    parser.add_argument("--width", type=int, default=1800, help="the sheet's width, in pixels")
    parser.add_argument("--background", default="#7FA8D8")
    parser.add_argument("--art", type=Path, default=ROOT / "build/assets/art", help="the baked pictures")
    args = parser.parse_args()

    index = {}
    for path in args.art.glob("*.index.json"):
        index |= json.loads(path.read_text())
    names = [name for pattern in args.patterns for name in sorted(index) if fnmatch.fnmatchcase(name, pattern)]
    if not names:
        parser.error("no baked picture has such a name")
    images = {name: Image.open(args.art / index[name]["file"]).convert("RGBA") for name in names}
    for image in images.values():
        image.thumbnail((args.cell, args.cell), Image.LANCZOS)

    cell_width = max(image.width for image in images.values()) + GAP
    cell_height = max(image.height for image in images.values()) + GAP + CAPTION_HEIGHT
    columns = max(1, min(len(images), args.width // cell_width))
    rows = math.ceil(len(images) / columns)
    sheet = Image.new("RGB", (columns * cell_width, rows * cell_height), args.background)
    draw, font = ImageDraw.Draw(sheet), ImageFont.truetype(str(FONT), 13)
    for number, (name, image) in enumerate(images.items()):
        centre = number % columns * cell_width + cell_width // 2
        bottom = (number // columns + 1) * cell_height - CAPTION_HEIGHT
        sheet.paste(image, (centre - image.width // 2, bottom - image.height), image)
        draw.text((centre, bottom), name, "#1B2447", font, anchor="ma")
    sheet.save(args.output)


if __name__ == "__main__":
    main()
