// The enumerations of the player's data. Their numbers and names are part of the save format.
#pragma once

#include "engine/base/enum.h"

namespace palvoro {

NAMED_ENUM(E_PuzzleLanguage, None, English, Korean, French, Last);

NAMED_ENUM(E_ItemType, None, Gold, Magnifying, Light, Shuffle, Skin, RemoveAds, DailyStar, Theme);

// What a price is paid in.
NAMED_ENUM(E_PurchaseType, Gold = 1, Ads, Quest, DailyStar);

// Who wears a skin: Devoz, Zuzuvu or the pet.
NAMED_ENUM(E_SkinState, CharOne, CharTwo, Pet);

NAMED_ENUM(E_SkinSpine, none, char_01, char_02, char_03, char_04);

// The lobby's red dots.
NAMED_ENUM(E_Alarm, Share, Skin, Theme, Achieve, Shop);

NAMED_ENUM(E_QuestType, None, StageClear, ContinuityGame, PlayTime, HadDevozSkin, HadTheme, HadStar,
           CorrectWord, HadZuzuvuSkin, HadPetSkin, UsedMagnify, UsedLight, UsedShuffle, UsedBonusWord, Shared,
           CameraSingle, CameraCouple, Last, DailyQuest = 50);

NAMED_ENUM(E_DailyPuzzleDifficulty, Easy, Normal, Hard);

// The kinds of offer that the lobby pops up.
NAMED_ENUM(ADTypeList, None, LimitedPackage, LimitedBundle, RemoveAD);

}  // namespace palvoro
