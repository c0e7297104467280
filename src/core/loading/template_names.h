// The templates that the game asks for. Description() gives the name that each is registered under.
#pragma once

#include <string>

#include "engine/base/enum.h"

namespace palvoro {

// Whole screens.
NAMED_ENUM(E_ScenePrefab, QF_1000_0_Title, QF_3000_0_Lobby, QF_3001_0_MainGame, QF_3001_1_BtnTable,
           QF_3001_2_GameResult, QF_3001_3_StageList, QF_3001_4_StageNumb, QF_3001_5_Chater,
           QF_3002_0_DailyPuzzleLobby, QF_3003_0_Calender, QF_3004_0_Skin, QF_6000_0_CommonUI,
           QF_7000_0_Tutorial, QF_9000_0_Loading, QF_3001_6_StoryResult);

// Most names start with a number, but it identifies nothing by itself: QF_4000_0 begins both
// Popup_OneBtn and Popup_PetAd, and QF_4026_0 both Popup_StageTuto and Popup_ShopSpecial. The list
// is not in numeric order either, so tell popups apart by the whole enumerator.
NAMED_ENUM(E_PopupPrefab, QF_4000_0_Popup_OneBtn, QF_4000_1_Popup_TwoBtn, QF_4001_0_Popup_DayReward,
           QF_4001_1_Popup_DogReward, QF_4001_1_Popup_CommonReward, QF_4002_0_Popup_Dictionary,
           QF_4004_0_Popup_Ask_Push, QF_4006_0_Popup_Passport, QF_4007_0_Popup_AlienList,
           QF_4008_0_Popup_FreeCoin, QF_4009_0_Popup_Settings, QF_4009_1_Popup_AboutUserData,
           QF_4009_2_Popup_Settings_Language, QF_4010_0_Popup_LimitedProduct, QF_4011_0_Popup_SpellingUfo,
           QF_4012_0_Popup_Shop, QF_4013_0_Popup_ConnectFB, QF_4014_0_Popup_Subscribe, QF_4015_0_Popup_Theme,
           QF_4016_0_Popup_Share, QF_4017_0_Popup_Calender, QF_4025_0_Popup_Dfficulty, QF_4018_0_Popup_Quest,
           QF_4020_0_Popup_DescHint, QF_4000_0_Popup_PetAd, QF_4021_0_Popup_Coupon, QF_4022_0_Popup_ItemTuto,
           QF_4023_0_Popup_Evaluate, QF_4002_1_Popup_DictionaryTuto, QF_4024_0_Popup_Ranking,
           QF_4022_1_Popup_PetTuto, QF_4022_2_Popup_SkinTuto, QF_4026_0_Popup_StageTuto,
           QF_4006_2_Popup_LevelUp, QF_4026_0_Popup_ShopSpecial, QF_4024_1_Popup_RankingTier,
           QF_4027_0_Popup_Fail, QF_4028_0_Popup_Tos, QF_4022_3_Popup_MissionTuto,
           QF_4029_0_Popup_PuzzleLanguage, Popup_Skin_Reward);

// List items and effects.
NAMED_ENUM(E_PrefabName, AlienSlotPref, BonusWordSlotPref, BonusWordTweenPref, ButterFlyPref,
           DailyPuzzleRewardSlotPref, DailyPuzzleSlotPref, DictionarySlotPref, GameSlotPref, GoldPref,
           LineRender, PassportStampSmall, PassportStampTheme, StageGridPref, StageNumbSlotPref,
           StageSlotPref, StarPref, StarProgressPref, UFOPref, WordBtnPref, WordTweenPref, ShopBundleSlotPref,
           ShopPackSlotPref, ShopNormalSlotPref, ShopUFOPopupSlotPref, AnswerSlotGroup, AnswerSlotGrid,
           AnswerSlotPref, SkinSlotPref, ThemeSlotPref, PhotoSlotPref, CallendarItems, CalenderTable,
           Calenderdays, BonusMagnifierPref, QuestSlotPref, GameTableGroup, StoneShadow,
           CalenderSkinSlotPref);

// There is one overload for each enum here, picked by the argument's type. TemplateRegistry::Add
// calls it for the key, while PopupManager::GetDescription falls back to EnumName for an enum that
// has no overload.
std::string Description(E_ScenePrefab screen);
// PopupManager::LoadPopup asks LoadManager for the popup by this string. TemplateRegistry keeps
// all kinds in one map, so the names must differ across the three enums too: a second Add under
// the same string replaces the first template.
std::string Description(E_PopupPrefab popup);
// The key is the enumerator's own name, so renaming an item changes what it is registered and
// found under.
inline std::string Description(E_PrefabName item) { return EnumName(item); }

}  // namespace palvoro
