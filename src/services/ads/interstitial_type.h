// The occasions on which an interstitial may be shown. A member's name is also its analytics label.
#pragma once

#include "engine/base/enum.h"

namespace palvoro {

NAMED_ENUM(E_InterstitialType, ApplicationFocus, scene_name_gameresult, scene_name_lobby,
           scene_name_lobby_Camera, scene_name_setting);

}  // namespace palvoro
