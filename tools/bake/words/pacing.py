"""How the journey is paced: which stages are hard, carry a mission or a coin word, and what each one pays."""

from functools import cache

from ..jobs import ASSETS, BakeError
from ..tables import cells_of, lines_of

DESTINATIONS = 30
GROUP_SIZE = 10
GOLD, MAGNIFYING, LIGHT, SHUFFLE, THEME = 1, 2, 3, 4, 8

THEME_SHEET = ASSETS / "tables/DT_KX_Themes.reward.txt"
SKIN_SHEETS = (ASSETS / "tables/DT_KX_Skin.zuzuvu.txt", ASSETS / "tables/DT_KX_Skin.devoz.txt")  # even, odd stages
LAST_STAGE_WITH_FREE_GUIDE = 20

# By a stage's place in its group. Two hints and the gold for a third make a hint about every third stage.
STAMPS = {2: (GOLD, 20), 3: (LIGHT, 1), 5: (GOLD, 30), 6: (MAGNIFYING, 1), 8: (SHUFFLE, 1), 10: (GOLD, 60)}
COIN_WORD_PLACES = (4, 9)
MISSION_PLACES = (3, 7)
BREATHER_PLACES = (1, 6)
MISSIONS = ("mission_miss", "mission_try", "mission_time")

CLEAR_POINTS, HARD_CLEAR_POINTS = 10, 20
GROUP_GOLD = PHOTO_GOLD = 50
AD_GOLD = 50


@cache
def _rows(sheet):
    header, *rows = (cells_of(line) for _, line in lines_of(sheet))
    return [dict(zip(header, row)) for row in rows]


def background_at(number):
    return [theme["img_name"] for theme in _rows(THEME_SHEET) if int(theme["clearstage_idx"]) <= number][-1]


def _guide_skin(number):
    """The outfit that belongs to a stage. Wearing it there underlines the words that can be formed."""
    sheet = SKIN_SHEETS[number % 2]
    for skin in _rows(sheet):
        if int(skin["min_stage"]) < number <= int(skin["max_stage"]):
            return skin["shop_idx"]
    raise BakeError(f"{sheet}: no outfit covers stage {number}")


def _is_hard(group, place):
    return (place == GROUP_SIZE and group > 1) or (place == 5 and group > 10)


def _backward_words(group, place, answers):
    """How many answers are laid backwards; -1 leaves each to chance."""
    if group == 1 and place <= 6:
        return 0
    if group <= 2 or place in BREATHER_PLACES:
        return 1
    return -1 if _is_hard(group, place) else answers // 3


def _stamp(number, place):
    for theme in _rows(THEME_SHEET):
        if int(theme["clearstage_idx"]) == number + 1:
            return THEME, theme["idx"]
    return STAMPS.get(place, (0, 0))


def _mission(group, place):
    """The missions take turns, from the second group on."""
    if group == 1 or place not in MISSION_PLACES:
        return None
    return MISSIONS[(group * len(MISSION_PLACES) + MISSION_PLACES.index(place)) % len(MISSIONS)]


def stage_rules(group, place, answers):
    """The columns of a normal stage's row that follow from where it stands."""
    number = (group - 1) * GROUP_SIZE + place
    hard = _is_hard(group, place)
    stamp_type, stamp_value = _stamp(number, place)
    return {
        "hard_index": int(hard),
        "coin_index": int(place in COIN_WORD_PLACES and number > 4),
        "clear_point": HARD_CLEAR_POINTS if hard else CLEAR_POINTS,
        "guide_line": _guide_skin(number) if number > LAST_STAGE_WITH_FREE_GUIDE else 0,
        "rwd_type": stamp_type,
        "rwd_value": stamp_value,
        "ad_result_type": GOLD if hard else 0,
        "ad_result_value": AD_GOLD if hard else 0,
        "tile_forward_rate": _backward_words(group, place, answers),
        **{name: int(name == _mission(group, place)) for name in MISSIONS},
    }
