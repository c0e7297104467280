"""The captions that come with the words: topics, chapter titles, travel lines and the story."""

from collections import defaultdict

from ..jobs import BakeError
from ..tables import LANGUAGES as INTERFACE_LANGUAGES


def place_id(group):
    return f"place_{group:02}"


def title_id(group):
    return f"chapter_title_{group:02}"


def travel_id(group, line):
    return f"travel_{group:02}_{line}"


def story_id(chapter, line):
    return f"story_{chapter:02}_{line}"


def topic_id(code, stage):
    return f"topic_{code}_{stage}"


def caption_lines(languages):
    texts = defaultdict(dict)  # id -> language -> text
    indented = {}  # id -> the line of its other languages
    origins = {}  # id -> where its first text stands, for a message

    def translate(caption, line):
        if line and caption in indented:
            raise BakeError(f"{line.where}: {caption} is translated already at {indented[caption].where}")
        if line:
            indented[caption] = line

    for code, language in languages.items():
        stages = [(stage, line) for group in language.groups for stage, line in zip(group.items, group.translations)]
        for number, (stage, line) in enumerate(stages, 1):
            texts[topic_id(code, number)] = {"en": stage.english_topic or stage.topic, code: stage.topic}
            origins[topic_id(code, number)] = stage.where
            translate(topic_id(code, number), line)
        for group, section in enumerate(language.travel, 1):
            texts[title_id(group)][code] = section.title
            for number, (text, line) in enumerate(zip(section.items, section.translations), 1):
                texts[travel_id(group, number)][code] = text
                origins.setdefault(travel_id(group, number), section.where)
                translate(travel_id(group, number), line)
        for chapter, section in enumerate(language.chapters, 1):
            for number, (story, line) in enumerate(zip(section.items, section.translations), 1):
                texts[story_id(chapter, number)][code] = story.sentence
                origins.setdefault(story_id(chapter, number), story.where)
                translate(story_id(chapter, number), line)
    for caption, where in origins.items():
        wanted = [code for code in INTERFACE_LANGUAGES if code not in texts[caption]]
        if caption in indented:
            texts[caption].update(_translations(indented[caption], wanted))
        elif wanted:
            raise BakeError(f"{where}: {caption} needs an indented line under it with its texts in "
                            f"{' | '.join(wanted)}; while one is pending, write the English in its cells")
    return [f"{caption}{'' if code == 'en' else '.' + code} = {text}"
            for caption, translations in texts.items() for code, text in translations.items()]


def _translations(line, wanted):
    """The texts of an indented line: one for each interface language that no puzzle's own file gives."""
    cells = [cell.strip() for cell in line.text.split("|")]
    if len(cells) != len(wanted) or not all(cells):
        raise BakeError(f"{line.where}: expected {len(wanted)} texts, in this order: {' | '.join(wanted)}")
    return dict(zip(wanted, cells))
