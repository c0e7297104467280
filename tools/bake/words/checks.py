"""The rules that the words must keep. Each check yields a message per fault, starting with its file and line."""

import re
from collections import Counter

from .pacing import DESTINATIONS, GROUP_SIZE

ANSWER_LENGTHS = {"en": range(3, 9), "fr": range(3, 9), "kr": range(2, 6)}
ANSWER_COUNTS = range(3, 11)
REST = 30  # an answer does not return within this many stages
STAGES_WITH_DRAG_HINT = 2  # the finger that shows the way would have two ways to go on a palindrome
STORY_CHAPTERS, CHAPTER_LINES = 10, 6
LEAST_BONUS_WORDS = {"en": 50_000, "fr": 100_000, "kr": 25_000}
LEAST_DAILY_WORDS = 1_000
LEAST_LAYOUTS = 10
DAILY_CHOICE = 5  # words to draw from, for each one that a layout asks for
PROLOGUE_WORDS = ("luma", "vesk")
FIRST_STAGE_ANSWERS = 3
LEAST_LAST_ANSWERS = 9  # in the last stage of the journey
EASING = 0.5  # answers by which a destination may ask fewer, on average, than the one before
LONGEST_SHARE = 0.1  # of the answers that have the most letters allowed


def check_board(stage):
    if len(stage.answers) not in ANSWER_COUNTS:
        yield f"{stage.where}: {len(stage.answers)} answers; a stage has {ANSWER_COUNTS[0]} to {ANSWER_COUNTS[-1]}"
    for index, word in enumerate(stage.answers):
        # Dragging the shorter word out of the longer one would leave a board that cannot be finished.
        for other in stage.answers[:index] + stage.answers[index + 1:]:
            if word in other or word[::-1] in other:
                yield f"{stage.where}: '{word}' can be read in '{other}'"


def check_sequence(stages):
    last_seen, sets = {}, {}
    for number, stage in enumerate(stages, 1):
        twin = sets.setdefault(frozenset(stage.answers), number)
        if twin != number:
            yield f"{stage.where}: the same answers as stage {twin}"
        for word in stage.answers:
            if word in last_seen and number - last_seen[word] <= REST:
                yield f"{stage.where}: '{word}' was an answer only {number - last_seen[word]} stages ago"
            if number <= STAGES_WITH_DRAG_HINT and word == word[::-1]:
                yield f"{stage.where}: '{word}' reads the same both ways"
        last_seen.update(dict.fromkeys(stage.answers, number))


def check_rise(language):
    """The journey starts with three short words and climbs gently to nine or ten."""
    stages = language.stages
    if not stages:
        return
    if len(stages[0].answers) != FIRST_STAGE_ANSWERS:
        yield f"{stages[0].where}: the first stage should have {FIRST_STAGE_ANSWERS} answers"
    if len(language.groups) == DESTINATIONS and len(stages[-1].answers) < LEAST_LAST_ANSWERS:
        yield f"{stages[-1].where}: the last stage should have {LEAST_LAST_ANSWERS} answers or more"
    averages = [sum(len(stage.answers) for stage in group.items) / len(group.items) for group in language.groups]
    for group, before, after in zip(language.groups[1:], averages, averages[1:]):
        if after < before - EASING:
            yield f"{group.where}: {after:.1f} answers a stage, after {before:.1f} in the destination before"
    answers = [word for stage in stages for word in stage.answers]
    longest = ANSWER_LENGTHS[language.code][-1]
    if sum(len(word) == longest for word in answers) > LONGEST_SHARE * len(answers):
        yield f"assets/words/{language.code}/stages.txt: too many answers of {longest} letters"


def check_word(where, word, code, lexicon, glossary):
    if len(word) not in ANSWER_LENGTHS[code]:
        yield f"{where}: '{word}' is too short or too long"
    elif word in lexicon.blocked:
        yield f"{where}: '{word}' is blocked"
    elif word not in lexicon.words:
        yield f"{where}: '{word}' is not in the word list; if it is a word, add it to allowed.txt"
    elif not (entry := glossary.look_up(code, word)):
        yield f"{where}: '{word}' has no definition"
    elif re.search(rf"\b{word}(s|es|ed|ing)?\b", " ".join(entry.definitions), re.IGNORECASE):
        yield f"{where}: '{word}' is given away by its own definition"


def check_translation(language, english):
    """Travel lines and story lines share their captions with the English, so they must pair up with it."""
    for ours, theirs in ((language.travel, english.travel), (language.chapters, english.chapters)):
        for number, section in enumerate(ours):
            if number >= len(theirs) or len(section.items) not in (0, len(theirs[number].items)):
                yield f"{section.where}: does not match the English line for line"
    for line, original in zip(language.story, english.story):
        if line.speaker != original.speaker:
            yield f"{line.where}: the other traveller says this in {original.where}"
    for stage in language.stages:
        if language is not english and not stage.english_topic:
            yield f"{stage.where}: the topic lacks its English"


def check_extent(language, lexicon):
    folder = f"assets/words/{language.code}"
    for group in language.groups:
        if len(group.items) != GROUP_SIZE:
            yield f"{group.where}: {len(group.items)} stages, not {GROUP_SIZE}"
    for chapter in language.chapters:
        if len(chapter.items) < CHAPTER_LINES:
            yield f"{chapter.where}: fewer than {CHAPTER_LINES} lines"
    if not 1 <= len(language.groups) <= min(DESTINATIONS, len(language.travel)):
        yield f"{folder}/stages.txt: needs 1 to {DESTINATIONS} destinations, each with a title in travel.txt"
    if len(lexicon.words) < LEAST_BONUS_WORDS[language.code]:
        yield f"{folder}: only {len(lexicon.words)} bonus words"
    # A language may ship with the start of the journey; once that is whole, the rest must be too.
    whole = len(language.groups) == DESTINATIONS
    if len(language.chapters) < (STORY_CHAPTERS if whole else 1):
        yield f"{folder}/story.txt: only {len(language.chapters)} chapters"
    if whole and len(language.daily_words) < LEAST_DAILY_WORDS:
        yield f"{folder}/daily.txt: only {len(language.daily_words)} daily words"


def check_layouts(language, layouts):
    supply = Counter(map(len, language.daily_words))
    for section in layouts:
        if section.title.endswith("_k") != (language.code == "kr"):
            continue
        if len(section.items) < LEAST_LAYOUTS:
            yield f"{section.where}: fewer than {LEAST_LAYOUTS} layouts"
        for length in sorted({length for layout in section.items for length in layout}):
            if supply[length] < DAILY_CHOICE * max(layout.count(length) for layout in section.items):
                yield f"{section.where}: '{language.code}' has only {supply[length]} words of length {length}"


def find_faults(languages, lexicons, layouts, glossary):
    for code, language in languages.items():
        yield from check_extent(language, lexicons[code])
        yield from check_translation(language, languages["en"])
        yield from check_layouts(language, layouts)
        yield from check_sequence(language.stages)
        yield from check_rise(language)
        for stage in language.stages + language.story:
            yield from check_board(stage)
        for word, where in language.answers.items():
            yield from check_word(where, word, code, lexicons[code], glossary)
    for word in PROLOGUE_WORDS:
        if not glossary.look_up("en", word):
            yield f"assets/words/en/definitions.txt: the prologue's '{word}' has no definition"
