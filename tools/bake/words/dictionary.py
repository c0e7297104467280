"""The built-in dictionary, and the English counterparts through which French words are looked up in it."""

import gzip
import re
from dataclasses import dataclass, replace

from ..jobs import BakeError
from .sheets import write_lines
from .sources import WORDS, read_lines
from .wordnet import Entry, WordNet

FREEDICT = "/usr/share/dictd/freedict-fra-eng.dict.dz"
# (ending of a form, ending of its head word): plurals, feminines, and the common forms of regular verbs.
FRENCH_ENDINGS = [("s", ""), ("x", ""), ("aux", "al"),
                  *((ending, "er") for ending in "e es ent ez ons é ée és ées a ai as ais ait ant era".split()),
                  *((ending, "ir") for ending in "i ie is ies it".split()), ("e", ""), ("es", "")]


@dataclass
class Glossary:
    english: dict  # word -> Entry
    korean: dict  # word -> {region: Entry}
    counterparts: dict  # French word -> English word

    def look_up(self, code, word):
        """The entry that a player of that puzzle language is shown, or None."""
        if code == "kr":
            return self.korean.get(word, {}).get("ko")
        return self.english.get(self.counterparts.get(word) if code == "fr" else word)


def _read_keyed(name, pattern, form):
    """A source's lines as {first field: other fields}."""
    rows = {}
    for line in read_lines(WORDS / name):
        key, *fields = line.parse(pattern, form)
        if key in rows:
            raise BakeError(f"{line.where}: '{key}' is already listed")
        rows[key] = fields
    return rows


def _own_english():
    rows = _read_keyed("en/definitions.txt", r"(.+?) \(([a-z]+)\): (.+)", "word (part of speech): meaning | meaning")
    return {word: Entry(word, part, text.split(" | ")) for word, (part, text) in rows.items()}


def _own_korean():
    rows = _read_keyed("kr/definitions.txt", r"(\S+): (.+) / (.+)", "word: Korean meaning / English meaning")
    return {word: {"en": Entry(word, "", [english]), "ko": Entry(word, "", [korean])}
            for word, (korean, english) in rows.items()}


def _packaged_translations():
    """French head word -> its English translations."""
    with gzip.open(FREEDICT, "rt", encoding="utf-8") as file:
        entries = re.findall(r"^(\S+) /.*\n(?:1\. )?(.+)", file.read().replace("œ", "oe"), re.MULTILINE)
    return {french: english.split(", ") for french, english in reversed(entries)}


def _counterparts(french_words, english, wordnet):
    heads = {}
    for french, translations in _packaged_translations().items():
        if defined := [word for word in translations if word in english]:
            heads[french] = max(defined, key=wordnet.uses)
    own = _read_keyed("fr/english.txt", r"(\S+) = (.+)", "French word = English word")
    heads.update((french, word) for french, (word,) in own.items())

    counterparts = {head[:len(head) - len(base)] + ending: word
                    for ending, base in reversed(FRENCH_ENDINGS) for head, word in heads.items() if head.endswith(base)}
    return {french: word for french, word in (counterparts | heads).items() if french in french_words}


def compile_glossary(languages, lexicons):
    wordnet = WordNet(lexicons["en"].blocked)
    own = _own_english()
    english = dict(own)

    def define(words):
        for word in set(words) - english.keys():
            if entry := wordnet.look_up(word):
                ours = own.get(entry.head)  # "mice" shares our definition of "mouse"
                english[word] = ours if ours and ours.part == entry.part else entry

    define(lexicons["en"].words)
    counterparts = _counterparts(lexicons["fr"].words, english, wordnet)
    define(counterparts.values())

    # An answer's definition is also its clue. WordNet's later senses mislead more often than they help.
    clues = {*languages["en"].answers, *map(counterparts.get, languages["fr"].answers)}
    for word in clues & english.keys():
        if english[word] is not own.get(english[word].head):
            english[word] = replace(english[word], definitions=english[word].definitions[:1])
    return Glossary(english, _own_korean(), counterparts)


def _line(word, region, entry):
    return "\t".join([word, region, entry.head, entry.part, *entry.definitions])


def write(out, glossary):
    write_lines(out / "dictionary/en.tsv", sorted(_line(word, "en", entry) for word, entry in glossary.english.items()))
    korean = (_line(word, *regional) for word, entries in glossary.korean.items() for regional in entries.items())
    write_lines(out / "dictionary/kr.tsv", sorted(korean))
