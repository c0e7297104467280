"""Finds the everyday meaning of an English word in WordNet."""

import re
from collections import defaultdict
from dataclasses import dataclass

from .lexicon import read_package_file

FOLDER = "/usr/share/wordnet"
PARTS = {"noun": "noun", "verb": "verb", "adj": "adjective", "adv": "adverb"}
PART_OF_SENSE_KEY = {"1": "noun", "2": "verb", "3": "adj", "4": "adv", "5": "adj"}
MOST_DEFINITIONS = 3
# Seen on its own, a word such as "bear" or "watch" is read as a thing, however common the verb is in running text.
NOUN_WEIGHT = 4

ENDINGS = {
    "noun": [("s", ""), ("es", ""), ("ies", "y"), ("men", "man")],
    "verb": [("s", ""), ("es", ""), ("ies", "y"), ("ed", "e"), ("ed", ""), ("ing", "e"), ("ing", "")],
    "adj": [("er", "e"), ("er", ""), ("est", "e"), ("est", "")],
    "adv": [],
}
UNFIT = re.compile(r"\b(offensive|obscen|vulgar|derogatory|disparaging|slur|slang"
                   r"|sexual|street name|prostitut|copulat|defecat|seductive)")


@dataclass
class Entry:
    head: str
    part: str
    definitions: list


def _rows(name):
    return (line for line in read_package_file(f"{FOLDER}/{name}").splitlines() if not line.startswith(" "))


class WordNet:
    def __init__(self, blocked):
        self._blocked = blocked
        self._synsets = {(part, line[:8]): line for part in PARTS for line in _rows(f"data.{part}")}
        self._senses = {}
        self._irregular = {}
        for part in PARTS:
            for fields in map(str.split, _rows(f"index.{part}")):
                self._senses[fields[0], part] = fields[-int(fields[2]):]
            for form, *lemmas in map(str.split, _rows(f"{part}.exc")):
                self._irregular[form, part] = lemmas
        self._uses = defaultdict(int)  # how often each sense was met in the tagged texts
        for key, number, count in map(str.split, _rows("cntlist.rev")):
            lemma, kind = key.split("%")
            self._uses[lemma, PART_OF_SENSE_KEY[kind[0]], int(number)] = int(count)

    def _fit_senses(self, lemma, part):
        """(uses, definition) for each sense that is no name and nothing a family would frown at, commonest first."""
        for number, offset in enumerate(self._senses.get((lemma, part), ()), 1):
            head, gloss = self._synsets[part, offset].split("| ", 1)
            definition = gloss.split('"')[0].strip(" ;:,").replace("`", "'")
            is_common_word = f" {lemma} " in head or f" {lemma}(" in head
            if is_common_word and not UNFIT.search(definition) and self._blocked.isdisjoint(definition.split()):
                yield self._uses.get((lemma, part, number), 0), definition

    def _best(self, candidates):
        best, best_score = None, -1
        for lemma, part in candidates:
            senses = list(self._fit_senses(lemma, part))
            score = sum(uses for uses, _ in senses) * (NOUN_WEIGHT if part == "noun" else 1)
            if senses and score > best_score:
                definitions = [senses[0][1], *(text for uses, text in senses[1:MOST_DEFINITIONS] if uses)]
                best, best_score = Entry(lemma.replace("_", " "), PARTS[part], definitions), score
        return best

    def _base_forms(self, word):
        for part, endings in ENDINGS.items():
            yield from ((lemma, part) for lemma in self._irregular.get((word, part), ()))
            yield from ((word[:-len(ending)] + base, part) for ending, base in endings if word.endswith(ending))

    def look_up(self, word):
        """The word's own entry, or else that of the word it is a form of, or None."""
        word = word.replace(" ", "_")
        return self._best((word, part) for part in PARTS) or self._best(self._base_forms(word))

    def uses(self, word):
        """How often the word's main senses were met in the tagged texts."""
        return sum(self._uses.get((word, part, 1), 0) for part in PARTS)
