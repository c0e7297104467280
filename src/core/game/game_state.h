// Where the player is: which scene, which screen in it, and which way up the device is held.
#pragma once

#include "engine/base/enum.h"

namespace palvoro {

NAMED_ENUM(E_SceneState, Invaild, Loading, Title, Main);

NAMED_ENUM(E_CurrentUI, None, Lobby, MainGame, GameResult, Share, Theme, Shop, Calendar, StageList, Skin,
           Chapter);

NAMED_ENUM(E_OrientationState, Portrait, LandScapeLeft, LandScapeRight);

}  // namespace palvoro
