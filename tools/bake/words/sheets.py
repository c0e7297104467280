"""Writes the stage files and the tables that are made from the words, in the forms of docs/content.md."""

from . import captions, pacing

LAYOUT_COLUMNS = 13
STORY_HINT_COLUMNS = {"en": "answer_hint", "kr": "answer_hint_kr", "fr": "answer_hint_fr"}
GROUP_COLORS = {"textcolor": "26335C", "subtextcolor": "FFFFFF", "tilecolor": "FFF3DC", "tilebgcolor": "1B2447"}


def write_lines(path, lines):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("".join(f"{line}\n" for line in lines), encoding="utf-8")


def _write_sheet(out, name, rows):
    table = [rows[0].keys(), *(row.values() for row in rows)]
    write_lines(out / "tables" / f"{name}.tsv", ("\t".join(map(str, cells)) for cells in table))


def _write_values(out, table, values):
    _write_sheet(out, f"{table}.values", [{"name": name, "value": value} for name, value in values.items()])


def _write_stage_files(folder, stages):
    for stale in folder.glob("*StageFile.csv"):
        stale.unlink()
    for number, stage in enumerate(stages, 1):
        rows = (f"{number},0,{order},{word.upper()},{word}" for order, word in enumerate(stage.answers, 1))
        write_lines(folder / f"{number}StageFile.csv", ["Stage,Bonus,oder_idx,Word,Dictionary", *rows])


def _chained(rows):
    """Numbers the rows from 1, each naming the next."""
    return [{"idx": number, "next_idx": number + 1 if number < len(rows) else 0, "order_idx": number, **row}
            for number, row in enumerate(rows, 1)]


def _placed(sections):
    """(section number, place in it, item), all counted from 1."""
    return [(number, place, item) for number, section in enumerate(sections, 1)
            for place, item in enumerate(section.items, 1)]


def _group_row(group):
    return {"gidx": group, "group_icon": f"flag_{group:02}", "bg": pacing.background_at(group * pacing.GROUP_SIZE),
            "rwd_type": pacing.GOLD, "rwd_value": pacing.GROUP_GOLD, "caption_group": captions.place_id(group),
            **GROUP_COLORS}


def _stage_rows(language):
    for number, (group, place, stage) in enumerate(_placed(language.groups), 1):
        travel = language.travel[group - 1]
        yield {"gidx": group, "sub_order_idx": place, "theme_gidx": group, "theme_order_idx": place,
               "photo_gidx": group,
               "chapter_title": travel.title if place == 1 else "0",
               "chapter_caption": captions.title_id(group) if place == 1 else "0",
               "question": captions.topic_id(language.code, number),
               "result_hint": captions.travel_id(group, (place - 1) % len(travel.items) + 1) if travel.items else "0",
               **dict.fromkeys(STORY_HINT_COLUMNS.values(), "0"),
               **pacing.stage_rules(group, place, len(stage.answers))}


def write_journey(out, languages):
    for code, language in languages.items():
        groups = range(1, len(language.groups) + 1)
        _write_stage_files(out / "stages" / code, language.stages)
        _write_sheet(out, f"DT_KX_StageList.category_{code}",
                     _chained([{"caption_category": captions.place_id(group)} for group in groups]))
        _write_sheet(out, f"DT_KX_StageList.group_{code}", _chained([_group_row(group) for group in groups]))
        _write_sheet(out, f"DT_KX_StageList.stageinfo_{code}", _chained(list(_stage_rows(language))))
    _write_values(out, "DT_KX_StageList", {f"stageTable_LastStageID{suffix}": len(languages[code].stages)
                                           for code, suffix in (("en", ""), ("kr", "_KR"), ("fr", "_FR"))})
    _write_sheet(out, "DT_KX_Photostory.reward", [
        {"idx": group, "stage_idx": (group - 1) * pacing.GROUP_SIZE + 1, "img_name": f"photo_{group:02}",
         "caption_idx": captions.title_id(group), "reward_coin": pacing.PHOTO_GOLD}
        for group in range(1, pacing.DESTINATIONS + 1)])


def _story_rows(language, languages):
    told = {code: {(chapter, place): line.template for chapter, place, line in _placed(other.chapters)}
            for code, other in languages.items()}
    for chapter, place, line in _placed(language.chapters):
        yield {"gidx": chapter, "sub_order_idx": place, "photo_gidx": chapter, "question": captions.title_id(chapter),
               "result_hint": captions.story_id(chapter, place), "clear_point": pacing.CLEAR_POINTS,
               "tile_forward_rate": min(chapter - 1, 1),
               **{column: told[code].get((chapter, place), "0") for code, column in STORY_HINT_COLUMNS.items()},
               **{f"gender_{code}": line.speaker for code in languages}}


def write_story(out, languages):
    values = {"stageTable_LastStageID": len(languages["en"].story)}
    for code, language in languages.items():
        _write_stage_files(out / "story" / code, language.story)
        _write_sheet(out, f"DT_KX_Storymode.stageinfo_{code}", _chained(list(_story_rows(language, languages))))
        values[f"lastStageIdx{code.title()}"] = len(language.story)
        values[f"lastStageGroup{code.title()}"] = len(language.chapters)
    _write_values(out, "DT_KX_Storymode", values)


def write_daily(out, languages, layouts):
    for code, language in languages.items():
        _write_sheet(out, f"KX_DT_Dailyword.words_{code}",
                     [{"Word": word.upper(), "Dictionary": word} for word in sorted(language.daily_words)])
    for section in layouts:
        padded = (lengths + [0] * (LAYOUT_COLUMNS - len(lengths)) for lengths in section.items)
        _write_sheet(out, f"KX_DT_Dailyword.map_{section.title}",
                     [{"idx": number, **{f"a{column}": length for column, length in enumerate(lengths, 1)}}
                      for number, lengths in enumerate(padded, 1)])


def write_bonus(out, lexicons, counterparts):
    write_lines(out / "tables/KX_DT_Bonus.words.txt",
                sorted(map(str.upper, lexicons["en"].words | lexicons["kr"].words)))
    write_lines(out / "tables/DT_KX_BonusFR.words.txt",
                sorted(f"{word.upper()}\t{counterparts.get(word, '')}".rstrip() for word in lexicons["fr"].words))
