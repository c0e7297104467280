/*
 * Turns an E_Anim value into the state name that an animator knows. The table below is read by
 * position, with the enum's numeric value as the index, so the two lists are tied together only by
 * their order. AnimState() is the lookup: it checks the value against the table's size first, and
 * values past the end take their text from the enum itself.
 */
#include "core/effects/anim_states.h"

#include "core/common.h"

namespace palvoro {

// Entry n belongs to the E_Anim member whose value is n, and the compiler does not check the
// pairing. Inserting, removing or moving a line here without the same change in the enum shifts
// the names after it, and the wrong states would play. The names can't be generated from the enum,
// because some are spelled differently: Answer_slot_idle is 28 and entry 28 is "answerslot_idle".
// The size is fixed at 58 in common.h. A longer list does not compile, while a shorter one does
// and leaves empty names at the end, which AnimState() would return as they are.
const std::array<std::string_view, 58> QFCommon::ANIMATION_LIST = {"ingame_ui_appear",
                                                                   "ingame_title_appear",
                                                                   "ingame_tile_fall",
                                                                   "ingame_tile_click",
                                                                   "ingame_tile_disappear",
                                                                   "ingame_tile_skill",
                                                                   "ingame_tile_color_idle",
                                                                   "ingame_tile_click_color_appear",
                                                                   "ingame_tile_click_color_idle",
                                                                   "ingame_tile_click_color_disappear",
                                                                   "ingame_ui_disappear",
                                                                   "box_open_idle",
                                                                   "box_open_01",
                                                                   "box_open_02",
                                                                   "box_open_03",
                                                                   "gameresult_ui_appear",
                                                                   "gameresult_reward",
                                                                   "gameresult_reward_end",
                                                                   "gameresult_bonusword_appear",
                                                                   "gameresult_nextbtn_appear",
                                                                   "gameresult_gold_coin",
                                                                   "ingame_answerline_idle",
                                                                   "ingame_answerline_bad",
                                                                   "popup_bonusword_idle",
                                                                   "popup_bonusword_appear",
                                                                   "popup_bonusword_disappear",
                                                                   "popup_bonusword_appear_result",
                                                                   "popup_bonusword_disappear_result",
                                                                   "answerslot_idle",
                                                                   "answerslot_appear",
                                                                   "stage_slot_idle",
                                                                   "stage_slot_select",
                                                                   "stage_slot_unlock",
                                                                   "stage_slot_unlock_idle",
                                                                   "stage_grid_idle",
                                                                   "stage_grid_lock_idle",
                                                                   "stage_grid_open",
                                                                   "ingame_goldcoin",
                                                                   "ufo_idle",
                                                                   "ufo_faill",
                                                                   "ufo_success",
                                                                   "ingame_shuffle_appear",
                                                                   "ingame_shuffle_idle",
                                                                   "ingame_hint_light_appear",
                                                                   "ingame_hint_light_idle",
                                                                   "ingame_hint_light_alarm",
                                                                   "ingame_hint_arrow_appear",
                                                                   "ingame_hint_arrow_idle",
                                                                   "ingame_hint_arrow_alarm",
                                                                   "ingame_hint_firework_appear",
                                                                   "ingame_hint_firework_idle",
                                                                   "ingame_hint_firework_alarm",
                                                                   "ingame_bonus_appear",
                                                                   "ingame_bonus_idle",
                                                                   "ingame_bonus_overlap",
                                                                   "ingame_bonus_full",
                                                                   "Dogbox_open",
                                                                   "Dogbox_open_ad"};

// Returns an owned string, so the caller may keep or change it without regard to the table.
// Members from 0 to 57 get the table's spelling; later ones, such as popup_theme_disappear at 59,
// must therefore be spelled in the enum exactly as the state is in the animator.
std::string AnimState(E_Anim anim) {
  // The cast to an unsigned type lets one comparison cover both ends: a negative value would
  // become a huge index and fail the test below.
  const auto index = static_cast<size_t>(anim);
  // The size check has to come before the subscript, which does no bounds check of its own.
  // UFO_success is 40, below 58, and gives "ufo_success"; stagelist_appear is 58, the first value
  // outside the table, and gives its own name. The explicit std::string is needed because a
  // string_view does not convert to one implicitly.
  return index < QFCommon::ANIMATION_LIST.size() ? std::string(QFCommon::ANIMATION_LIST[index])
                                                 : EnumName(anim);
}

}  // namespace palvoro
