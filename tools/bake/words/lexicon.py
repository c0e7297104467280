"""What counts as a word in each language: the packaged word lists, with our additions and without the offensive."""

import json
import re
import unicodedata
from dataclasses import dataclass
from pathlib import Path

from ..jobs import NODE_MODULES, BakeError
from .sources import WORDS, read_words

# Word lists are graded by size; beyond 60 they fill up with words that nobody knows.
SCOWL_SIZES = (10, 20, 35, 40, 50, 55, 60)
# The classes under which the spelling checker lists conjugated verbs. Its other entries are dictionary forms.
KOREAN_CONJUGATIONS = {"2", "3", "4"}

# No board is wide enough for more than ten letters. A string without a vowel is an abbreviation.
PLAYABLE = {
    "en": r"(?=.*[aeiouy])[a-z]{3,10}",
    "fr": r"(?=.*[aeiouyàâéèêîôû])[a-zàâçéèêëîïôùûü]{3,10}",
    "kr": r"[가-힣]{2,6}",
}
# What makes another form of a blocked word.
ENDINGS = {"en": ("", "s", "es", "d", "ed", "ing"), "fr": ("", "s", "e", "es"), "kr": ("",)}


@dataclass
class Lexicon:
    words: set
    blocked: set


def read_package_file(path, encoding="utf-8"):
    if not Path(path).exists():
        raise BakeError(f"{path} is missing: scripts/setup installs it")
    return Path(path).read_text(encoding=encoding)


def _english():
    for spelling in ("english", "american", "british"):
        for size in SCOWL_SIZES:
            yield from read_package_file(f"/usr/share/dict/scowl/{spelling}-words.{size}").split()


def _french():
    return read_package_file("/usr/share/dict/french").split()


def _korean():
    entries = unicodedata.normalize("NFC", read_package_file("/usr/share/hunspell/ko.dic")).split()
    return (word for word, _, kind in (entry.partition("/") for entry in entries) if kind not in KOREAN_CONJUGATIONS)


def _blocked(code, words):
    packaged = NODE_MODULES / "naughty-words" / f"{'ko' if code == 'kr' else code}.json"
    entries = [*json.loads(read_package_file(packaged)), *read_words(WORDS / code / "blocked.txt")]
    stems = tuple(entry[:-1] for entry in entries if entry.endswith("*"))
    forms = {entry + ending for entry in entries for ending in ENDINGS[code]}
    return forms | {word for word in words if word.startswith(stems)}


def load(code):
    playable = re.compile(PLAYABLE[code])
    words = set(filter(playable.fullmatch, {"en": _english, "fr": _french, "kr": _korean}[code]()))
    allowed = set(read_words(WORDS / code / "allowed.txt"))
    blocked = _blocked(code, words) - allowed
    return Lexicon((words | allowed) - blocked, blocked)
