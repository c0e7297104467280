// Everything that can be announced on the event bus. A comment gives the values that an event carries, in the
// order they are read; the others carry none.
#pragma once

namespace palvoro {

enum class GameEventType : int {
  Invalid,
  ProcessOneSecond,
  EnterInit,          // whatever the screen or popup that was just created expects
  MainGameEnterInit,  // int stage, bool
  TitleInit,
  AgreeWithTos,
  ChangeLanguage,
  UpdateGold,
  UpdateMagniHint,
  UpdateShuffleWorkHint,
  UpdateLightHint,
  UpdateDailyStar,
  UpdateItemTutoEffect,
  UpdateUfoHint,
  UpdatePlanetPassport,
  UpdateRepositionStageGroupTable,  // bool, int
  CloseStageSlotWithOut,            // int
  UpdateBackGround,
  ShowTranslate,    // bool
  ChangeTranslate,  // bool
  SaveAssetBundleInfo_Done,
  DownloadAssetBundle_Progress,  // float from 0 to 1
  DownloadAssetBundle_Done,
  InAppPurchaseDone,  // string
  SubscribeProductAdd,
  InAppPurchasePriceUpdate,
  UpdateSoldOut,  // bool
  StageNumListOpened,
  GameSceneOpened,
  DailyPuzzleLobbyOpened,
  GameResultOpened,
  ShopSlotReposition,
  UpdateAnswerBonus,
  UpdateAnswer,
  OffGameSceneSpine,
  CheckAnswer_Success,               // string word
  CheckAnswer_Success_LogicManager,  // string word, bool bonus
  CheckAnswer_Fail,                  // string word
  CheckAnswer_Already,               // string word, bool bonus
  GameSlotOpen,
  DailyPuzzleStar_MoveEnd,
  BlockUntilAnimEnd,      // bool
  GameSlotLastWordAlarm,  // string
  StopSlotLastWordAlarm,  // bool
  StartSlotDisappearAnim,
  UpdateDailyPuzzleRewardSlotUI,
  OnOffArrow,
  UpdateLobbyUI,
  UpdateFBStateUI,
  UpdateAppUpgradeNotifi,
  SetBonusWordsToPopup,  // int n, then n strings
  BonusWordsPopupClose,
  ClearBonusWordObjList,
  SetBonusWordsPopupProgress,
  RepositionBonusWordsTable,
  SetupGrid,
  SetSelectableSlot,  // int, int
  SlotDragOver,       // int, int
  SlotDragEnd,
  SetSlotSize,
  BlockMovingCount,
  DestroyStageList,
  SetSkin,            // int, string, string, bool
  UpdateSkinSelect,   // int
  UpdateSkinPreview,  // int
  ShowHint,           // E_HintState
  UpdateTheme,
  CloseThemePopup,
  AnswerSlotGridReposition,
  AnswerSlotPrefAppear,
  AnswerSlotGridLine,
  RandomSpineEmotion,
  UpdateCalenderUI,     // int, int, int, bool, bool, bool
  UpdateCalenderDayUI,  // int
  StartDailyPuzzle,     // int
  OpenShareBigPhoto,    // string, int
  StartInGameAppear,
  StageListTableRepos,
  SetChapterPref,
  RepositionCalenderTable,
  PetAlarm,
  MainGamePetNotice,
  QuestAlarm,  // bool
  BoneAnim,
  MainGamePetBalloonReward,  // bool
  MainGamePetItemPanel,
  OpenUI_Skin,  // bool
  LobbyUI_Open,
  Set_CommonUI,       // bool shown over the lobby
  Set_CommonUIState,  // bool, bool
  Set_CommonUIBG,
  Set_CommonUIBG_Blur,
  Set_CommonUIDepth,      // int
  Set_CommonUIDirect,     // int
  BlockCommonBtns,        // bool
  Set_CommonUIOnlyState,  // bool
  CommonUI_OnClickShop,
  CommonUI_ShowMsg,      // int
  UpdateProfileTexture,  // string
  UpdateFriendList,
  FBisLoadCheck,
  OneTarget_ResolutionNow,
  Update_RankingList,
  Update_FriendPicture,  // string
  ChangeUIColor,         // bool smoothly
  StartPetAnimation,
  StopPetAnimation,
  Tutorial_EnterIngame,
  Tutorial_ButtonTableAnimation,
  Tutorial_ButtonTableAnimationEnd,
  Tutorial_GotoNextPlayScene,
  Tutorial_answerShown,  // int
  Tutorial_End,          // nothing, or bool fade out
  UpdateTutorialTileAndHint,
  UpdateTutorialFingerHint,   // bool show; if so float x1, y1, x2, y2, bool vertical, int tiles
  UpdateTutorialBtnWhere,     // string
  UpdateTutorialBtnPosition,  // float, float
  CommonRewardInit,
  RefreshShopList,
  CharacterEmotion,
  RefreshStageList,
  AutoRun,
  EarnNewTheme,
  HideShop,
  ShowShop,
  CRY_THUNDER,
  LightHintForStory,          // bool, bool, object
  LightHintForStoryCallBack,  // bool
  StageClear,
  UpdateSelectableWords,  // object
  StoryGameEnterInit,     // int story stage, bool
  UpdateStoryRemainCount,
  AnswerSlotPrefOff,
};

}  // namespace palvoro
