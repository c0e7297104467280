"""Bakes the hand-written tables and merges the captions. docs/content.md describes both formats."""

import re

from .jobs import ASSETS, BakeError, Job

# The interface languages in the order that caption sources list them, each with its column.
LANGUAGES = {
    "en": "caption_en", "kr": "caption_kr", "zh": "caption_ch_simplified", "zt": "caption_ch_traditional",
    "ja": "caption_japanese", "id": "caption_indonesian", "vi": "caption_vietnamese", "th": "caption_thai",
    "pt": "caption_portuguese", "fr": "caption_french", "es": "caption_spanish", "ru": "caption_russian",
    "de": "caption_german", "it": "caption_Italian",
}
TRANSLATIONS = list(LANGUAGES)[1:]
DEFINITION = re.compile(rf"(?P<id>[^=]+?)(?:\.(?P<language>{'|'.join(LANGUAGES)}))?\s*=\s*(?P<text>.*)")
PLACEHOLDER = re.compile(r"\{(\d+)[^}]*\}")


def jobs(out):
    for source in sorted((ASSETS / "tables").glob("*.txt")):
        target = out / "tables" / f"{source.stem}.tsv"
        yield Job(source.name, bake_sheet, (source, target), [source], [target])

    captions = ASSETS / "captions"
    for table, folders in [("DT_KX_Caption", [captions, out / "captions"]),
                           ("DT_KX_CaptionKR", [captions / "korean_puzzle"])]:
        sources = [source for folder in folders for source in sorted(folder.glob("*.txt"))]
        target = out / "tables" / f"{table}.caption_list.tsv"
        yield Job(table, bake_captions, (sources, target), sources, [target])


def lines_of(source):
    """Yields ("file:line", text) for each line that is neither blank nor a comment."""
    for number, line in enumerate(source.read_text(encoding="utf-8").split("\n"), 1):
        if line.strip() and not line.lstrip().startswith("#"):
            yield f"{source}:{number}", line.replace("\t", " ").rstrip(" ")


def cells_of(line):
    return [cell.strip(" ") for cell in line.split("|")]


def write_sheet(target, rows):
    target.write_text("".join("\t".join(row) + "\n" for row in rows), encoding="utf-8")


def bake_sheet(source, target):
    rows = []
    for place, line in lines_of(source):
        rows.append(cells_of(line))
        if len(rows[-1]) != len(rows[0]):
            raise BakeError(f"{place}: {len(rows[-1])} cells, but the header has {len(rows[0])}")
    write_sheet(target, rows)


def read_captions(source):
    """Yields (place, caption id, language, text) for every text of a source."""
    caption = None
    for place, line in lines_of(source):
        if line.startswith(" "):
            texts = cells_of(line)
            if caption is None or len(texts) != len(TRANSLATIONS):
                raise BakeError(f"{place}: expected {len(TRANSLATIONS)} translations under a caption, "
                                f"found {len(texts)}")
            yield from ((place, caption, language, text) for language, text in zip(TRANSLATIONS, texts))
        elif match := DEFINITION.fullmatch(line):
            caption = match["id"]
            yield place, caption, match["language"] or "en", match["text"]
        else:
            raise BakeError(f'{place}: expected "id = text"')


def bake_captions(sources, target):
    captions, places = {}, {}
    for source in sources:
        for place, caption, language, text in read_captions(source):
            if (caption, language) in places:
                raise BakeError(f"{place}: {caption} is already defined at {places[caption, language]}")
            places[caption, language] = place
            captions.setdefault(caption, {})[language] = text

    for caption, texts in captions.items():
        for language, text in texts.items():
            place = places[caption, language]
            if not texts.get("en"):
                raise BakeError(f"{place}: {caption} has no English text")
            if text and set(PLACEHOLDER.findall(text)) != set(PLACEHOLDER.findall(texts["en"])):
                raise BakeError(f"{place}: the placeholders of {caption} in '{language}' differ from the English")

    rows = [[caption, *(texts.get(language, "") for language in LANGUAGES)] for caption, texts in captions.items()]
    write_sheet(target, [["caption_id", *LANGUAGES.values()], *rows])
