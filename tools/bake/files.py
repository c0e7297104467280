"""What the game loads as it is: the fonts and their licences, the default settings and the pages."""

import shutil

from .jobs import ASSETS, NODE_MODULES, ROOT, BakeError, Job

# Package, the files' family name and the weights that the text shaper asks for.
FONTS = [
    ("nunito", "Nunito", ["700Bold", "800ExtraBold", "900Black"]),
    ("jua", "Jua", ["400Regular"]),
    ("noto-sans-thai", "NotoSansThai", ["700Bold"]),
]


def copy(source, target):
    shutil.copyfile(source, target)


def _files():
    yield ROOT / "config/settings.json", "settings.json"
    for package, family, weights in FONTS:
        folder = NODE_MODULES / "@expo-google-fonts" / package
        yield folder / "LICENSE_FONT", f"licences/{family}.txt"
        for weight in weights:
            yield folder / weight / f"{family}_{weight}.ttf", f"fonts/{family}_{weight}.ttf"
    for page in sorted((ASSETS / "pages").glob("*.*")):
        yield page, f"pages/{page.name}"


def jobs(out):
    for source, name in _files():
        if not source.is_file():
            raise BakeError(f"{source} is missing; scripts/setup installs what the assets are made from")
        yield Job(name, copy, (source, out / name), [source], [out / name])
