/*
 * Translates the enumerators of screens and popups into template names. LoadManager uses a
 * screen's name both to find its template and, when unloading, to pick out the recorded instances,
 * so the text must equal the registered one letter for letter. A name that finds no template gives
 * a null object at run time, not a compile error. Many names are the enumerator without its prefix
 * and with dots for underscores, but enough of them differ that they are written out rather than
 * computed.
 */
#include "core/loading/template_names.h"

namespace palvoro {

// Loading and Unload(E_ScenePrefab) both rely on this giving the same text for the same screen;
// otherwise the instances would stay on record and on screen.
std::string Description(E_ScenePrefab screen) {
  using enum E_ScenePrefab;
  switch (screen) {
    case QF_1000_0_Title: return "1000.0.Title";
    case QF_3000_0_Lobby: return "3000.0.Lobby";
    case QF_3001_0_MainGame: return "3001.0.MainGame";
    case QF_3001_1_BtnTable: return "3001.1.BtnTable";
    case QF_3001_2_GameResult: return "3001.2.GameResult";
    case QF_3001_3_StageList: return "3001.3.StageList";
    case QF_3001_4_StageNumb: return "3001.4.StageNumb";
    // Enumerator and template are spelt differently here, so the name cannot be derived from the
    // enumerator.
    case QF_3001_5_Chater: return "3001.5.Chapter";
    case QF_3002_0_DailyPuzzleLobby: return "3002.0.DailyPuzzleLobby";
    case QF_3003_0_Calender: return "3003.0.Calender";
    case QF_3004_0_Skin: return "3004.0.Skin";
    case QF_6000_0_CommonUI: return "6000.0.CommonUI";
    case QF_7000_0_Tutorial: return "7000.0.Tutorial";
    case QF_9000_0_Loading: return "9000.0.Loading";
    case QF_3001_6_StoryResult: return "3001.6.StoryResult";
  }
  // Reached by a value without a case. It yields the enumerator's own name, underscores included,
  // so a new screen whose template has a dotted name needs its own case above.
  return EnumName(screen);
}

// The number in a name does not identify a popup: 4001.1 belongs to both DogReward and
// CommonReward, and 4026.0 to both Stagetuto and ShopSpecial. Only the whole text is unique.
std::string Description(E_PopupPrefab popup) {
  using enum E_PopupPrefab;
  switch (popup) {
    case QF_4000_0_Popup_OneBtn: return "4000.0.Popup.OneBtn";
    case QF_4000_1_Popup_TwoBtn: return "4000.1.Popup.TwoBtn";
    case QF_4001_0_Popup_DayReward: return "4001.0.Popup.DayReward";
    case QF_4001_1_Popup_DogReward: return "4001.1.Popup.DogReward";
    case QF_4001_1_Popup_CommonReward: return "4001.1.Popup.CommonReward";
    case QF_4002_0_Popup_Dictionary: return "4002.0.Popup.Dictionary";
    case QF_4004_0_Popup_Ask_Push: return "4004.0.Popup.Ask.Push";
    case QF_4006_0_Popup_Passport: return "4006.0.Popup.Passport";
    case QF_4007_0_Popup_AlienList: return "4007.0.Popup.AlienList";
    case QF_4008_0_Popup_FreeCoin: return "4008.0.Popup.FreeCoin";
    case QF_4009_0_Popup_Settings: return "4009.0.Popup.Settings";
    case QF_4009_1_Popup_AboutUserData: return "4009.1.Popup.AboutUserData";
    case QF_4009_2_Popup_Settings_Language: return "4009.2.Popup.Settings.Language";
    case QF_4010_0_Popup_LimitedProduct: return "4010.0.Popup.LimitedProduct";
    case QF_4011_0_Popup_SpellingUfo: return "4011.0.Popup.SpellingUfo";
    case QF_4012_0_Popup_Shop: return "4012.0.Popup.Shop";
    case QF_4013_0_Popup_ConnectFB: return "4013.0.Popup.ConnectFB";
    case QF_4014_0_Popup_Subscribe: return "4014.0.Popup.Subscribe";
    case QF_4015_0_Popup_Theme: return "4015.0.Popup.Theme";
    case QF_4016_0_Popup_Share: return "4016.0.Popup.Share";
    case QF_4017_0_Popup_Calender: return "4017.0.Popup.Calender";
    case QF_4025_0_Popup_Dfficulty: return "4025.0.Popup.Difficulty";
    case QF_4018_0_Popup_Quest: return "4018.0.Popup.Quest";
    case QF_4020_0_Popup_DescHint: return "4020.0.Popup.DescHint";
    // Shares the number 4000.0 with the one-button popup and differs from its name only in the
    // ending "_new".
    case QF_4000_0_Popup_PetAd: return "4000.0.Popup.OneBtn_new";
    case QF_4021_0_Popup_Coupon: return "4021.0.Popup.Coupon";
    case QF_4022_0_Popup_ItemTuto: return "4022.0.Popup.ItemTuto";
    case QF_4023_0_Popup_Evaluate: return "4023.0.Popup.Evaluate";
    case QF_4002_1_Popup_DictionaryTuto: return "4002.1.Popup.DictionaryTuto";
    case QF_4024_0_Popup_Ranking: return "4024.0.Popup.Ranking";
    case QF_4022_1_Popup_PetTuto: return "4022.1.Popup.PetTuto";
    case QF_4022_2_Popup_SkinTuto: return "4022.2.Popup.SkinTuto";
    // Case counts in these names: this one ends in "tuto" with a small t, while the other tutorial
    // popups have "Tuto".
    case QF_4026_0_Popup_StageTuto: return "4026.0.Popup.Stagetuto";
    case QF_4006_2_Popup_LevelUp: return "4006.2.Popup.Levelup";
    case QF_4026_0_Popup_ShopSpecial: return "4026.0.Popup.ShopSpecial";
    case QF_4024_1_Popup_RankingTier: return "4024.1.Popup.RankingTier";
    case QF_4027_0_Popup_Fail: return "4027.0.Popup.Fail";
    case QF_4028_0_Popup_Tos: return "4028.0.Popup.Tos";
    case QF_4022_3_Popup_MissionTuto: return "4022.3.Popup.MissionTuto";
    case QF_4029_0_Popup_PuzzleLanguage: return "4029.0.Popup.PuzzleLanguae";
    // The one popup whose name has neither a number nor the word "Popup".
    case Popup_Skin_Reward: return "SkinReward";
  }
  // As with the screens, a popup without a case falls back to the enumerator's name.
  return EnumName(popup);
}

}  // namespace palvoro
