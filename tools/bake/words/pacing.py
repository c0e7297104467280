"""How the journey is paced: which stages are hard, carry a mission or a coin word, and what each one pays."""

DESTINATIONS = 30
GROUP_SIZE = 10
GOLD, MAGNIFYING, LIGHT, SHUFFLE, THEME = 1, 2, 3, 4, 8

# Each theme, and the stage whose clearing earns it. The theme table says the same from its side.
THEMES = {"city": 0, "meadow": 20, "beach": 50, "sunset": 90, "forest": 130, "desert": 170, "snow": 220, "night": 270}

# The skin that belongs to each destination. Wearing it there underlines the words that can be formed.
SKINS = (1, 1, 2, 2, 3, 4, 5, 6, 7, 7, 8, 9, 10, 11, 12, 13, 14, 14, 15, 16, 17, 18, 18, 19, 20, 21, 22, 22, 23, 24)
DEVOZ_SHOP, ZUZUVU_SHOP = 1000, 2000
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


def theme_at(number):
    return [theme for theme, earned_at in THEMES.items() if earned_at < number][-1]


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
    earned = list(THEMES.values())
    return (THEME, earned.index(number)) if number in earned else STAMPS.get(place, (0, 0))


def stage_rules(group, place, answers):
    """The columns of a normal stage's row that follow from where it stands."""
    number = (group - 1) * GROUP_SIZE + place
    hard = _is_hard(group, place)
    skin = (DEVOZ_SHOP if number % 2 else ZUZUVU_SHOP) + SKINS[group - 1]
    stamp_type, stamp_value = _stamp(number, place)
    has_mission = group > 1 and place in MISSION_PLACES
    mission = MISSIONS[(group * len(MISSION_PLACES) + MISSION_PLACES.index(place)) % len(MISSIONS)] if has_mission else None
    return {
        "hard_index": int(hard),
        "coin_index": int(place in COIN_WORD_PLACES and number > 4),
        "clear_point": HARD_CLEAR_POINTS if hard else CLEAR_POINTS,
        "guide_line": skin if number > LAST_STAGE_WITH_FREE_GUIDE else 0,
        "rwd_type": stamp_type,
        "rwd_value": stamp_value,
        "ad_result_type": GOLD if hard else 0,
        "ad_result_value": AD_GOLD if hard else 0,
        "tile_forward_rate": _backward_words(group, place, answers),
        **{name: int(name == mission) for name in MISSIONS},
    }
