"""The captions that come with the words: topics, chapter titles, travel lines and the story."""

from collections import defaultdict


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
    for code, language in languages.items():
        for number, stage in enumerate(language.stages, 1):
            texts[topic_id(code, number)] = {"en": stage.english_topic, code: stage.topic}
        for group, section in enumerate(language.travel, 1):
            texts[title_id(group)][code] = section.title
            for number, line in enumerate(section.items, 1):
                texts[travel_id(group, number)][code] = line
        for chapter, section in enumerate(language.chapters, 1):
            for number, line in enumerate(section.items, 1):
                texts[story_id(chapter, number)][code] = line.sentence
    return [f"{caption}{'' if code == 'en' else '.' + code} = {text}"
            for caption, translations in texts.items() for code, text in translations.items()]
