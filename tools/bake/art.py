"""Bakes the pictures under assets/art. The README there describes the sources."""

import json
import xml.etree.ElementTree as ET
from collections import ChainMap
from dataclasses import dataclass, replace

from PIL import Image, ImageColor, ImageFilter, ImageOps

from . import svg
from .jobs import ASSETS, ROOT, BakeError, Job

ART = ASSETS / "art"
ICON_SIZE = 128
# The desktop's icon theme wants the game's icon at these sizes, in pixels, and as a drawing.
DESKTOP_ICON = "app_icon"
DESKTOP_ICON_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
JPEG_QUALITY = 90
_OWN_ATTRIBUTES = {"id", "x", "y", "width", "height", "viewBox"}


@dataclass
class Picture:
    """One baked file. Sizes are in interface units."""

    name: str
    origin: str
    document: str
    drawn_size: tuple
    size: tuple
    options: dict

    @property
    def file(self):
        return f"{self.name}.{self.options.get('format', 'png')}"

    def index_entry(self):
        entry = {"file": self.file, "width": self.size[0], "height": self.size[1]}
        if "border" in self.options:
            entry["border"] = numbers(self.options["border"])
        return entry


def numbers(words):
    return [int(value) if value.is_integer() else value for value in map(float, words.split())]


def bake_picture(picture, path):
    options = picture.options
    scale = float(options.get("scale", svg.PIXELS_PER_UNIT))
    pixels = [round(side * scale) for side in picture.size]
    cover = max(wanted / drawn for wanted, drawn in zip(pixels, picture.drawn_size))
    try:
        image = svg.render(picture.document, *(side * cover for side in picture.drawn_size))
    except BakeError as error:
        raise BakeError(f"{picture.origin}: {picture.name}: {error}") from None
    if list(image.size) != pixels:
        image = ImageOps.fit(image, pixels, Image.LANCZOS, centering=(0.5, float(options.get("focus", 0.5))))
    if "blur" in options:
        image = image.filter(ImageFilter.GaussianBlur(float(options["blur"]) * scale))
    if "wash" in options:
        image = Image.alpha_composite(image, Image.new("RGBA", pixels, ImageColor.getcolor(options["wash"], "RGBA")))
    if path.suffix == ".jpg":
        image.convert("RGB").save(path, quality=JPEG_QUALITY, subsampling=0)
    else:
        image.save(path)


def write_json(value, path):
    path.write_text(json.dumps(value, separators=(",", ":")))


def picture_jobs(pictures, out, step):
    """The jobs that bake `pictures` and list them in the step's index."""
    index, folder = {}, out / "art"
    for picture in pictures:
        if picture.name in index:
            raise BakeError(f'{picture.origin}: there is already a picture "{picture.name}"')
        index[picture.name] = picture.index_entry()
        yield Job(picture.name, bake_picture, (picture, folder / picture.file), svg.TOOLS, [folder / picture.file])
    index_file = folder / f"{step}.index.json"
    yield Job(index_file.name, write_json, (index, index_file), [], [index_file])


def _pictures_of(element, name, origin, library):
    """What one drawing gives: itself or its variants, and whatever is derived from it."""
    size = tuple(numbers(f"{element.attrib['width']} {element.attrib['height']}"))
    box = numbers(element.get("viewBox", f"0 0 {size[0]} {size[1]}"))
    options = {key.removeprefix("data-"): value for key, value in element.items() if key.startswith("data-")}
    group = ET.Element("g", {key: value for key, value in element.items() if key not in _OWN_ATTRIBUTES})
    group.extend(child for child in element if child.tag not in ("variant", "derive"))
    body = svg.text([group])
    for values in [variant.attrib for variant in element.findall("variant")] or [{"name": name}]:
        document = svg.document(body, box, library, values)
        yield Picture(values["name"], origin, document, size, size, options)
        for derive in element.findall("derive"):
            derived = {key.removeprefix("data-"): svg.fill_in(value, values) for key, value in derive.items()}
            derived_size = tuple(numbers(f"{derived.get('width', size[0])} {derived.get('height', size[1])}"))
            yield Picture(derived["name"], origin, document, size, derived_size, options | derived)


def _pictures_in(path, library):
    root, origin = svg.parse(path), str(path.relative_to(ROOT))
    try:
        if "width" in root.attrib:
            yield from _pictures_of(root, path.stem, origin, library)
        else:
            library = library.new_child(svg.symbols(root.findall("defs")))
            for drawing in root.findall("svg"):
                yield from _pictures_of(drawing, drawing.get("id"), origin, library)
    except KeyError as error:
        raise BakeError(f"{origin}: the attribute {error} is missing") from None
    except (BakeError, ValueError) as error:
        raise BakeError(f"{origin}: {error}") from None


def _icons():
    path, size = ART / "icons.txt", (ICON_SIZE, ICON_SIZE)
    for number, line in enumerate(path.read_text().splitlines(), 1):
        words, origin = line.partition("#")[0].split(), f"{path.relative_to(ROOT)}:{number}"
        if len(words) > 2:
            raise BakeError(f"{origin}: expected a name and an icon")
        if words:
            body = f'<use href="noto:{words[-1]}" width="{ICON_SIZE}" height="{ICON_SIZE}"/>'
            yield Picture(f"icon_{words[0]}", origin, svg.document(body, (0, 0, *size), {}), size, size, {})


def _pictures():
    files = sorted(ART.rglob("*.svg"))
    libraries = {path: svg.symbols(svg.parse(path)) for path in files if path.name.startswith("_")}
    for path in files:
        if path not in libraries:
            nearest_first = sorted(libraries, key=lambda library: library.parent != path.parent)
            yield from _pictures_in(path, ChainMap(*(libraries[library] for library in nearest_first)))
    # Two screens may well ask for the same icon.
    yield from {(icon.name, icon.document): icon for icon in _icons()}.values()


def write_outlined(picture, path):
    path.write_text(svg.outlined(picture.document))


def desktop_icon_jobs(icon, out):
    """The game's icon in the layout of a desktop icon theme, which the install copies as it is."""
    theme = out / "desktop/icons/hicolor"
    for side in DESKTOP_ICON_SIZES:
        sized = replace(icon, options=icon.options | {"scale": side / icon.size[0]})
        target = theme / f"{side}x{side}/apps/palvoro.png"
        yield Job(f"desktop icon {side}", bake_picture, (sized, target), svg.TOOLS, [target])
    target = theme / "scalable/apps/palvoro.svg"
    yield Job("desktop icon", write_outlined, (icon, target), svg.TOOLS, [target])


def jobs(out):
    pictures = list(_pictures())
    yield from picture_jobs(pictures, out, "art")
    icon = next((picture for picture in pictures if picture.name == DESKTOP_ICON), None)
    if icon:
        yield from desktop_icon_jobs(icon, out)
