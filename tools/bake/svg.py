"""Reads our SVG sources, completes them with shared symbols and named icons, and renders them."""

import functools
import io
import json
import os
import re
import subprocess
import xml.etree.ElementTree as ET
from pathlib import Path

from PIL import Image

from .jobs import NODE_MODULES, ROOT, BakeError

PIXELS_PER_UNIT = 1.5
FONTS = Path(__file__).with_name("fonts.conf")
ICONS = NODE_MODULES / "@iconify-json/noto/icons.json"
# What a rendered picture depends on besides its own text.
TOOLS = [Path(__file__), FONTS, ICONS.with_name("package.json")]

_REFERENCE = re.compile(r'(?:href="#|url\(#)([\w.-]+)')
_ICON = re.compile(r'href="noto:([\w-]+)"')


def parse(path):
    """The file's root element, with namespaces dropped from every name."""
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as error:
        raise BakeError(f"{path.relative_to(ROOT)}: {error}") from None
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
        element.attrib = {key.rpartition("}")[2]: value for key, value in element.attrib.items()}
    return root


def text(elements):
    return "".join(ET.tostring(element, encoding="unicode") for element in elements)


def fill_in(markup, values):
    """Replaces each {key} that `values` has."""
    return re.sub(r"\{(\w+)\}", lambda match: values.get(match[1], match[0]), markup)


def symbols(elements):
    """The markup of everything in `elements` that has an id, by id."""
    return {inner.get("id"): text([inner]) for element in elements for inner in element.iter() if inner.get("id")}


def document(body, box, library, values=None):
    """A whole SVG showing `box` (x, y, width, height) of `body`, with whatever it uses from `library`."""
    body, defs = fill_in(body, values or {}), ""
    while missing := set(_REFERENCE.findall(body + defs)) - set(re.findall(r'\bid="([^"]+)"', body + defs)):
        name = min(missing)
        if name not in library:
            raise BakeError(f'nothing has the id "{name}"')
        defs += fill_in(library[name], values or {})
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{" ".join(map(str, box))}" '
            f'font-family="Nunito" font-weight="900"><defs>{defs}</defs>{body}</svg>')


@functools.cache
def _icon_set():
    return json.loads(ICONS.read_text())


def _icon_symbol(name):
    icons = _icon_set()
    icon = icons["icons"].get(icons["aliases"].get(name, {}).get("parent", name))
    if icon is None:
        raise BakeError(f'there is no icon "{name}"')
    body = re.sub(r'(\bid="|href="#|url\(#)', rf"\1noto-{name}-", icon["body"])
    size = f'{icon.get("width", icons["width"])} {icon.get("height", icons["height"])}'
    return f'<symbol id="noto-{name}" viewBox="0 0 {size}">{body}</symbol>'


def render(svg, width, height):
    """Draws a document from `document` as an RGBA image of that many pixels."""
    return Image.open(io.BytesIO(_convert(svg, f"--width={round(width)}", f"--height={round(height)}"))).convert("RGBA")


def outlined(svg):
    """The document as SVG that stands on its own: icons inlined and text turned into outlines, so that it needs
    none of our fonts."""
    return _convert(svg, "--format=svg").decode()


def _convert(svg, *options):
    icons = "".join(_icon_symbol(name) for name in sorted(set(_ICON.findall(svg))))
    svg = _ICON.sub(r'href="#noto-\1"', svg).replace("<defs>", f"<defs>{icons}", 1)
    result = subprocess.run(["rsvg-convert", *options], input=svg.encode(), capture_output=True,
                            env={**os.environ, "FONTCONFIG_FILE": str(FONTS)})
    if result.returncode != 0:
        raise BakeError(result.stderr.decode().strip())
    return result.stdout
