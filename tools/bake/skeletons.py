"""Bakes the characters and pets under assets/skeletons. The README there describes the sources."""

import json
from collections import ChainMap

from . import svg
from .art import Picture, picture_jobs, write_json
from .jobs import ASSETS, ROOT, BakeError, Job

SKELETONS = ASSETS / "skeletons"
THUMBNAIL_OPTIONS = {"scale": 2}


class Skin:
    """One skeleton's look: the parts, colours and symbols of a skin's file, laid over those of the rig's base."""

    def __init__(self, skeleton, path):
        self.name = f"{skeleton}_{path.stem.partition('_')[0]}"
        self.origin = str(path.relative_to(ROOT))
        self.parts, self.colours, self.library = {}, {}, ChainMap()
        for root in (svg.parse(path.with_name("base.svg")), svg.parse(path)):
            ours = [element for element in root if element.get("for", skeleton) == skeleton]
            parts = {}
            for element in ours:
                if element.tag == "part":
                    parts[element.get("name")] = parts.get(element.get("name"), "") + svg.text(element)
                elif element.tag == "colours":
                    self.colours |= element.attrib
                elif element.tag == "defs":
                    self.library = self.library.new_child(svg.symbols(element))
            self.parts |= parts

    def picture(self, name, body, box, size, options):
        colours = {key: self._colour(key) for key in self.colours}
        try:
            return Picture(name, self.origin, svg.document(body, box, self.library, colours), size, size, options)
        except BakeError as error:
            raise BakeError(f"{self.origin}: {error}") from None

    def _colour(self, key):
        """A colour may be given as another's name, in braces."""
        value = self.colours[key]
        return self._colour(value[1:-1]) if value.startswith("{") else value


def _attachments(rig, slot):
    """The parts that a slot ever shows."""
    keys = [key for animation in rig["animations"].values() for key in animation.get("slots", {}).get(slot["name"], [])]
    return sorted({slot["attachment"], *(part for _, part in keys if part)})


def _dress(rig, skin, pictures):
    """The skin's attachments by slot. Adds to `pictures`, by document, those that no earlier skin has."""

    def attach(part):
        if not skin.parts.get(part):
            return None
        x, y, width, height = box = rig["parts"][part]
        picture = skin.picture(f"{skin.name}_{part}", skin.parts[part], box, (width, height), {})
        picture = pictures.setdefault(picture.document, picture)
        return {"picture": picture.name, "x": x + width / 2, "y": -y - height / 2}

    return {slot["name"]: {part: attach(part) for part in _attachments(rig, slot)} for slot in rig["slots"]}


def _setup_pose(rig, skin):
    """The markup of the whole figure at rest. The bones' y runs up and the drawings' down."""
    transforms = {None: ""}
    for bone in rig["bones"]:
        own = f"translate({bone.get('x', 0)} {-bone.get('y', 0)}) rotate({-bone.get('rotation', 0)})"
        transforms[bone["name"]] = f"{transforms[bone.get('parent')]} {own}"
    return "".join(f'<g transform="{transforms[slot["bone"]]}">{skin.parts.get(slot["attachment"], "")}</g>'
                   for slot in rig["slots"])


def _thumbnails(rig, skin, frames):
    for framing in rig["thumbnails"]:
        body = svg.fill_in(frames[framing.get("frame", "plain")], {"figure": _setup_pose(rig, skin)})
        for name, shown in framing["pictures"].items():
            if shown in (skin.name, "*"):
                yield skin.picture(name.replace("*", skin.name), body, framing["box"], tuple(framing["size"]),
                                   THUMBNAIL_OPTIONS)


def _read_rig(path):
    try:
        return json.loads(path.read_text())
    except ValueError as error:
        raise BakeError(f"{path.relative_to(ROOT)}: {error}") from None


def jobs(out):
    parts, thumbnails = {}, []
    frames = svg.symbols(svg.parse(SKELETONS / "frames.svg"))
    for path in sorted(SKELETONS.glob("*/rig.json")):
        rig = _read_rig(path)
        for name, sounds in rig["skeletons"].items():
            skins = [Skin(name, file) for file in sorted(path.parent.glob("[0-9]*.svg"))]
            dressed = {skin.name: _dress(rig, skin, parts) for skin in skins}
            thumbnails += [thumbnail for skin in skins for thumbnail in _thumbnails(rig, skin, frames)]
            skeleton = {"bones": rig["bones"], "slots": rig["slots"],
                        "skins": {"default": dressed[skins[0].name], **dressed},
                        "animations": json.loads(svg.fill_in(json.dumps(rig["animations"]), sounds))}
            file = out / "skeletons" / f"{name}.json"
            yield Job(file.name, write_json, (skeleton, file), [], [file])
    yield from picture_jobs([*parts.values(), *thumbnails], out, "skeletons")
