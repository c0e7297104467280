"""Reads the hand-written files of assets/words/, whose README describes them."""

import re
import unicodedata
from dataclasses import dataclass, field

from ..jobs import ASSETS, ROOT, BakeError

WORDS = ASSETS / "words"
LANGUAGES = ("en", "kr", "fr")
SPEAKERS = "DZ"  # Devoz, Zuzuvu


@dataclass
class Line:
    where: str  # "file:line", for messages
    text: str
    indented: bool = False  # a line of translations, which belongs to the line above it

    def parse(self, pattern, form):
        match = re.fullmatch(pattern, self.text)
        if not match:
            raise BakeError(f"{self.where}: expected '{form}'")
        return match.groups()


@dataclass
class Section:
    """A '== title' heading and what stands under it."""

    where: str
    title: str
    items: list
    translations: list = field(default_factory=list)  # for each item, the Line of its translations or None


@dataclass
class Stage:
    where: str
    answers: list
    topic: str
    english_topic: str


@dataclass
class StoryLine:
    where: str
    speaker: int
    marked: str  # the sentence, with its answers in brackets

    ANSWER = re.compile(r"\[(.+?)\]")

    @property
    def answers(self):
        return [word.lower() for word in self.ANSWER.findall(self.marked)]

    @property
    def sentence(self):
        return self.ANSWER.sub(r"\1", self.marked)

    @property
    def template(self):
        """The sentence with {0}, {1}, ... in place of the answers."""
        return self.ANSWER.sub(lambda match: f"{{{self.answers.index(match[1].lower())}}}", self.marked)


@dataclass
class Language:
    code: str
    groups: list  # sections of stages
    chapters: list  # sections of story lines
    travel: list  # sections of travel lines, titled as the chapter cards are
    daily_extras: dict  # word -> where

    @property
    def stages(self):
        return [stage for group in self.groups for stage in group.items]

    @property
    def story(self):
        return [line for chapter in self.chapters for line in chapter.items]

    @property
    def daily_words(self):
        """Every stage answer and the extra words, each with the place that brings it in."""
        return {word: stage.where for stage in self.stages for word in stage.answers} | self.daily_extras

    @property
    def answers(self):
        """Every word that a board may ask for, each with the place that brings it in."""
        return {word: line.where for line in self.story for word in line.answers} | self.daily_words


def read_lines(path):
    """The lines of a source that are neither blank nor comments. A file that is not there has none."""
    text = unicodedata.normalize("NFC", path.read_text(encoding="utf-8")) if path.exists() else ""
    name = path.relative_to(ROOT)
    return [Line(f"{name}:{number}", line.strip(), line[:1].isspace())
            for number, line in enumerate(text.split("\n"), 1) if line.strip() and not line.lstrip().startswith("#")]


def read_words(path):
    return {word: line.where for line in read_lines(path) for word in line.text.split()}


def read_sections(path, parse_item):
    sections = []
    for line in read_lines(path):
        if line.indented:
            if not sections or not sections[-1].items or sections[-1].translations[-1]:
                raise BakeError(f"{line.where}: an indented line gives the translations of the line above it")
            sections[-1].translations[-1] = line
        elif line.text.startswith("==") or not sections:
            sections.append(Section(line.where, *line.parse(r"== (.+)", "== title"), []))
        else:
            sections[-1].items.append(parse_item(line))
            sections[-1].translations.append(None)
    return sections


def parse_stage(line):
    topic, english, answers = line.parse(r"([^/:]+?)(?: / ([^:]+))?: (.+)", "topic / English topic: answers")
    return Stage(line.where, answers.split(), topic, english)


def parse_story_line(line):
    speaker, marked = line.parse(rf"([{SPEAKERS}]): (.+)", "D: or Z: and a sentence")
    return StoryLine(line.where, SPEAKERS.index(speaker), marked)


def read_language(code):
    folder = WORDS / code
    return Language(code, read_sections(folder / "stages.txt", parse_stage),
                    read_sections(folder / "story.txt", parse_story_line),
                    read_sections(folder / "travel.txt", lambda line: line.text), read_words(folder / "daily.txt"))


def read_layouts():
    """A section per list of daily boards; a board is the lengths of its words."""
    return read_sections(WORDS / "layouts.txt",
                         lambda line: [int(digit) for digit in line.parse(r"(\d{1,13})", "a digit per word")[0]])
