"""Bakes assets/words/: stage files, the tables and captions made from them, bonus words and the dictionary."""

from pathlib import Path

from ..jobs import BakeError, Job
from . import captions, checks, dictionary, lexicon, pacing, sheets
from .sources import LANGUAGES, WORDS, read_language, read_layouts


def bake(out):
    languages = {code: read_language(code) for code in LANGUAGES}
    lexicons = {code: lexicon.load(code) for code in LANGUAGES}
    layouts = read_layouts()
    glossary = dictionary.compile_glossary(languages, lexicons)

    faults = list(checks.find_faults(languages, lexicons, layouts, glossary))
    if faults:
        raise BakeError("\n".join(faults))

    sheets.write_journey(out, languages)
    sheets.write_story(out, languages)
    sheets.write_daily(out, languages, layouts)
    sheets.write_bonus(out, lexicons, glossary.counterparts)
    sheets.write_lines(out / "captions/words.txt", captions.caption_lines(languages))
    dictionary.write(out, glossary)


def jobs(out):
    sources = sorted([*WORDS.rglob("*.txt"), *Path(__file__).parent.glob("*.py"),
                      pacing.THEME_SHEET, *pacing.SKIN_SHEETS])
    outputs = [out / "stages/en/1StageFile.csv", out / "story/en/1StageFile.csv", out / "captions/words.txt",
               out / "tables/KX_DT_Bonus.words.txt", out / "dictionary/en.tsv"]
    yield Job("words", bake, (out,), sources, outputs)
