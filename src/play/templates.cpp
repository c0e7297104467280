/*
 * Ties the keys of the play screen, the results, the story and the dictionary to the functions
 * that build them. Registering only hands over the pairs and builds nothing here. Keys come from
 * three enumerations, for screens, popups and smaller prefabs, and each key and each builder
 * stands here once.
 */
#include "play/templates.h"

#include "play/dictionary/dictionary_slot_pref.h"
#include "play/dictionary/popup_dictionary.h"
#include "play/dictionary/popup_dictionary_ad.h"
#include "play/effects/gold_pref.h"
#include "play/result/bp_lv_up_reward.h"
#include "play/result/game_result.h"
#include "play/result/passport_stamp.h"
#include "play/result/popup_passport.h"
#include "play/screen/game_scene.h"
#include "play/story/chapter_slot_pref.h"
#include "play/story/photo_slot_pref.h"
#include "play/story/popup_desc_hint.h"
#include "play/story/popup_share.h"
#include "play/story/story_result.h"

namespace palvoro {

void RegisterPlayTemplates(TemplateRegistry& registry) {
  registry.Add(E_ScenePrefab::QF_3001_0_MainGame, BuildGameScene);
  registry.Add(E_PopupPrefab::QF_4027_0_Popup_Fail, BuildFailPopup);
  registry.Add(E_PrefabName::GoldPref, BuildGoldPref);

  registry.Add(E_PopupPrefab::QF_4006_0_Popup_Passport, BuildPassportPopup);
  registry.Add(E_PrefabName::PassportStampSmall, BuildPassportStamp);
  registry.Add(E_PrefabName::PassportStampTheme, BuildPassportThemeStamp);
  registry.Add(E_PopupPrefab::QF_4006_2_Popup_LevelUp, BuildLevelUpPopup);
  registry.Add(E_ScenePrefab::QF_3001_2_GameResult, BuildGameResult);
  registry.Add(E_ScenePrefab::QF_3001_5_Chater, BuildChapterScreen);
  registry.Add(E_PopupPrefab::QF_4020_0_Popup_DescHint, BuildDescHintPopup);

  // BuildAlbum leaves its table without slots, because a photo's slot is a template of its own.
  // The two belong together: the album keeps handles to the KXPhotoSlotPref that BuildPhotoSlot
  // adds.
  registry.Add(E_PopupPrefab::QF_4016_0_Popup_Share, BuildAlbum);
  registry.Add(E_PrefabName::PhotoSlotPref, BuildPhotoSlot);
  registry.Add(E_ScenePrefab::QF_3001_6_StoryResult, BuildStoryResult);

  registry.Add(E_PopupPrefab::QF_4002_0_Popup_Dictionary, BuildDictionaryPopup);
  registry.Add(E_PopupPrefab::QF_4002_1_Popup_DictionaryTuto, BuildDictionaryPanel);
  registry.Add(E_PrefabName::DictionarySlotPref, BuildDictionarySlot);
}

}  // namespace palvoro
