// The sounds that code asks for. A member's name is the sound's id in the sound table.
#pragma once

#include "engine/base/enum.h"

namespace palvoro {

NAMED_ENUM(E_BGMSound, None, BGM_lobby_1, BGM_gameplay_2, BGM_gameplay_3);

// One for each number of selected tiles.
NAMED_ENUM(E_TileSound, tile_1, tile_2, tile_3, tile_4, tile_5, tile_6, tile_7, tile_8, tile_9, tile_10);

// Effects and voice lines.
NAMED_ENUM(E_SESound, SE_all_7, SE_all_8, SE_all_9, SE_all_10, SE_all_11, SE_all_12, SE_gameplay_14,
           SE_gameplay_15, SE_gameplay_16, SE_gameplay_17, SE_gameplay_18, SE_gameplay_19, SE_gameplay_20,
           SE_gameplay_21, SE_gameplay_22, SE_gameplay_23, SE_gameplay_24, SE_gameplay_25, SE_gameplay_27,
           SE_gameplay_28, SE_gameplay_29, SE_gameplay_30, SE_gameplay_31, SE_gameplay_32, SE_gameplay_33,
           SE_gameplay_34, SE_gameplay_35, SE_gameplay_36, VC_answer_01, VC_answer_02, VC_answer_03,
           VC_answer_04, VC_answer_05, VC_answer_06, VC_answer_07, VC_answer_08, VC_answer_09, VC_answer_10,
           VC_answer_11, VC_answer_12, VC_answer_13, VC_answer_14, VC_answer_15, VC_answer_16, VC_answer_17,
           VC_answer_18, VC_answer_19, VC_answer_20, VC_answer_21, VC_answer_22, tile_stack, dog_01,
           camera_01, bonus_full, camera_02, score_01, high_01, Bonus_01, timer_01, star_01);

}  // namespace palvoro
