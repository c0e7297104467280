// The animator states that several screens play. AnimState() gives a member's state name.
#pragma once

#include <string>

#include "engine/base/enum.h"

namespace palvoro {

// Values count up from 0, and the first 58, up to Dogbox_open_ad at 57, are indexes into the
// table, so their order must match it line for line. Their spelling here is free, since the table
// supplies the state name. From stagelist_appear at 58 onwards the member's name is itself the
// state name, so renaming one changes what is played. A new member placed before Dogbox_open_ad
// needs a table entry at the same position and a larger array size; one added after it needs
// neither.
NAMED_ENUM(E_Anim, Ingame_ui_appear, Ingame_title_appear, ingame_tile_fall, ingame_tile_click,
           ingame_tile_disappear, ingame_tile_skill, ingame_tile_color_idle, ingame_tile_click_color_appear,
           ingame_tile_click_color_idle, ingame_tile_click_color_disappear, ingame_ui_disappear,
           Box_open_idle, Box_open_01, Box_open_02, Box_open_03, Gameresult_ui_appear, Gameresult_reward,
           Gameresult_reward_end, Gameresult_bonusword_appear, Gameresult_nextbtn_appear,
           Gameresult_gold_coin, Ingame_answerline_idle, Ingame_answerline_bad, Popup_bonusword_idle,
           Popup_bonusword_appear, Popup_bonusword_disappear, Popup_bonusword_appear_result,
           Popup_bonusword_disappear_result, Answer_slot_idle, Answer_slot_appear, Stage_slot_idle,
           Stage_slot_select, Stage_slot_unlock, Stage_slot_unlock_idle, Stage_grid_idle,
           Stage_grid_lock_idle, Stage_grid_open, Ingame_goldcoin, UFO_idle, UFO_fail, UFO_success,
           Ingame_shuffle_appear, Ingame_shuffle_idle, Ingame_hint_light_appear, Ingame_hint_light_idle,
           Ingame_hint_light_alarm, Ingame_hint_arrow_appear, Ingame_hint_arrow_idle, Ingame_hint_arrow_alarm,
           Ingame_hint_firework_appear, Ingame_hint_firework_idle, Ingame_hint_firework_alarm,
           Ingame_bonus_appear, Ingame_bonus_idle, Ingame_bonus_overlap, Ingame_bonus_full, Dogbox_open,
           Dogbox_open_ad, stagelist_appear, popup_theme_disappear, skin_disappear = 91,
           popup_shop_disappear = 93);

// The entry of QFCommon::ANIMATION_LIST or, for a member beyond that list, the member's own name.
std::string AnimState(E_Anim anim);

}  // namespace palvoro
