// Constants that the whole game shares. Addresses, account ids and keys differ from one deployment to the
// next, so they are settings instead: see config/settings.json.
#pragma once

#include <array>
#include <string_view>

namespace palvoro {

struct QFCommon {
  static constexpr char AOS_GAME_VERSION[] = "1.0.2";
  static constexpr char IOS_GAME_VERSION[] = "1.1.2";

  // The format of the saved progress, and the prefix of its key.
  static constexpr int USER_DATA_VERSION = 10;
  static constexpr char USER_DATA_VERSION_STR[] = "Version_10_Data";
  // The stage key under which the daily puzzle is remembered.
  static constexpr int DAILY_PUZZLE_KEY = -1;
  // In seconds.
  static constexpr int PET_RESET_USER_TIME = 43200;

  static constexpr int RENDERQUEUE_FIRST_POPUP = 4000;
  static constexpr int RENDERQUEUE_BETWEEN_POPUP = 50;

  // How much larger than at 16:9 a fitted element is drawn.
  static constexpr float VALUE_SCALE_RATIO_4_3 = 0.75f;
  static constexpr float VALUE_SCALE_RATIO_16_10 = 0.9f;
  static constexpr float VALUE_SCALE_RATIO_18_5_9 = 1.16f;
  static constexpr float VALUE_SCALE_RATIO_18_9 = 1.13f;
  static constexpr float VALUE_SCALE_RATIO_19_5_9 = 1.22f;
  static constexpr float VALUE_SCALE_RATIO_21_9_9 = 1.39f;

  // Object pools.
  static constexpr char GAMETABLEGROUP_POOL[] = "GameTableGroup";
  static constexpr char GAMESLOTPREF_POOL[] = "GameSlotPref";
  static constexpr char GAMESLOTPREF_SHADOW_POOL[] = "StoneShadow";

  // Patches and asset bundles.
  static constexpr char PATCH_FILE_NAME[] = "QFPatch.txt";
  static constexpr char ASSET_BUNDLE_LIST_FILE_NAME[] = "QFAssetBundle.txt";
  static constexpr char ASSET_BUNDLE_BUILD_TARGET_NAME[] = "android";
  static constexpr char ANDROID_VERSION_KEY[] = "Android_Version_Key";
  static constexpr char IOS_VERSION_KEY[] = "Ios_Version_Key";
  static constexpr char FORCE_UPDATE[] = "Force_Update";
  static constexpr char FORCE_TABLE_UPDATE[] = "Force_Table_Patch";

  // Only the sound paths lead to files; templates and pictures are found by their bare names.
  static constexpr char PATH_ART_TEXTURE_BG[] = "ART/Texture/Bg/";
  static constexpr char PATH_ART_TEXTURE_COLLECTION[] = "ART/Texture/collection/";
  static constexpr char PATH_ART_TEXTURE_UI[] = "ART/Texture/ui/";
  static constexpr char PATH_ART_TEXTURE_SKIN[] = "ART/Texture/Skin/";
  static constexpr char PATH_ART_TEXTURE_TUTORIAL[] = "ART/Texture/Tutorial/";
  static constexpr char PATH_ART_APPICON[] = "ART/AppIcon/";
  static constexpr char PATH_ART_ATLAS[] = "ART/Atlas/common/";
  static constexpr char PATH_ART_TEXTURE_PHOTO[] = "ART/Texture/photo/";
  static constexpr char PATH_PREFABS[] = "Prefabs/";
  static constexpr char PATH_PREFABS_BG[] = "Prefabs/Bg/";
  static constexpr char PATH_PREFABS_POPUP[] = "Prefabs/Popup/";
  static constexpr char PATH_PREFABS_SPINE[] = "Prefabs/Spine/";
  static constexpr char PATH_SOUND_BGM[] = "Sound/BGM/";
  static constexpr char PATH_SOUND_SE[] = "Sound/SE/";

  static constexpr int LastKrStage = 1700;
  static constexpr int LastKrGroupIdx = 170;
  static constexpr int LastFrStage = 1700;
  static constexpr int LastFrGroupIdx = 170;

  // Animator state names by E_Anim value; see AnimState().
  static const std::array<std::string_view, 58> ANIMATION_LIST;
};

}  // namespace palvoro
