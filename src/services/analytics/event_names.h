// The events of the two analytics logs. They are sent by name.
#pragma once

#include "engine/base/enum.h"

namespace palvoro {

// The cloud service's log.
NAMED_ENUM(E_LogEventName, day1_clearstage, clear_stage1, clear_stage2, clear_stage3, clear_stage4,
           clear_stage5, clear_stage6, clear_stage7, clear_stage8, clear_stage9, clear_stage10, clear_stage11,
           clear_stage12, connect_fb, avg_trycount_normal, avg_bonusword_normal, avg_trycount_daily,
           avg_bonusword_daily, watch_ad_daily, watch_ad_stage, entershop, purchase_product, appear_limit,
           useitem_hint, useitem_raser, useitem_meteor, pet_preview, skin_preview);

// The social network's log.
NAMED_ENUM(E_FBLogCustomEventName, first_play, user, i_scene_splash, i_scene_stage, c_play_stage,
           i_scene_play, i_ad_interstitial, i_ad_reward, c_ad_reward, i_scene_clear, c_scene_clear,
           c_item_get, c_item_use);

}  // namespace palvoro
