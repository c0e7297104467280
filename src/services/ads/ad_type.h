// The places that offer a rewarded advertisement. Each has an advertisement unit of its own.
#pragma once

#include "engine/base/enum.h"

namespace palvoro {

NAMED_ENUM(ADType, None, DevozSkin, ZuzuvuSkin, StoryAD, GetCoin, GetLimitCoin, AdBox, Balloon, PetReward,
           DictionaryAD, ResultReward, DailyPuzzle, Continue, Max);

}  // namespace palvoro
