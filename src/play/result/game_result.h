// The older, full-screen result of a stage: its answers, its travel line and the way to the next theme.
// Nothing opens it any more; QFPopupPassport has taken its place.
#pragma once

#include "core/events/game_event_handler.h"
#include "core/tables/stage_tables.h"
#include "engine/scene/node.h"
#include "engine/scene/singleton.h"

namespace palvoro {

class Animator;
class BoxCollider;
class Label;
class Panel;
class ProgressBar;
class ScrollView;
class Sprite;

class QFGameResult : public GameEventHandler, public Singleton<QFGameResult> {
 public:
  static constexpr char kButtonsWithoutPassState[] = "gameresult_nextbtn_appear_without_pass";
  static constexpr char kRewardTakenParameter[] = "alreayGetReward";

  Handle<Panel> panel;
  Handle<Animator> animator;
  Handle<Sprite> backGround;
  Handle<Sprite> backupBG;  // the new theme's, which fades in
  Handle<Label> clearLb;
  Handle<Label> TitleSubName;
  Handle<Node> answerSlotGroup;
  Handle<Node> sizeScaler;
  Handle<Label> subDescLabel;
  Handle<ScrollView> scrollView;
  Handle<Node> playVoiceButton;
  Handle<ProgressBar> progress;
  Handle<Label> progressLb;
  Handle<Sprite> giftTexture;
  Handle<Sprite> giftItemSprite;
  Handle<BoxCollider> giftSkipBtn;
  Handle<Label> StagePrevBtn_LevelLabel;
  Handle<Label> StageNextBtn_LevelLabel;
  Handle<Sprite> itemIcon;  // these three on the advertisement's button
  Handle<Sprite> itemIconShadow;
  Handle<Label> itemLabel;

  static bool isGameResultScene() { return Exists(); }

  // Bonus words are not shown.
  void Init(std::vector<std::string> openedWords, const std::vector<std::string>& bonusWords = {});
  void OnClickLevel();
  void OnClick_ResultReward();
  void OnClickPlayVoice();
  void OnClickDict();
  void OnClickShop();
  void OnClickGold() { OnClickShop(); }
  void OnClickGiftPopupClose();
  void HandleGameEvent(GameEvent& ge) override;

  // The events of its clips
  void ShowNewTheme();
  void OnAnimationEnd() { isAnimEnd = true; }

 private:
  bool HasTravelLine() const { return currentStageData->result_hint != "0"; }
  bool HasAdReward() const { return currentStageData->ad_result_type != E_ItemType::None; }
  void SetUI();
  void RecordNewClear();
  void UpdateSubDescLabel(bool inEnglish);
  Routine ResultAnimation();
  void CompleteThemeGroup();
  void AddRiseRwd();
  void SetRewardButton();
  void DestroyUI();

  const StageRow* currentStageData = nullptr;
  const StageRow* nextStageData = nullptr;
  std::vector<std::string> openedWordList;
  float progressPoint = 0;  // one stage's share of the bar
  bool isNewClear = false;
  bool isGroupClear = false;
  bool isPhotoGroupClear = false;
  bool isAnimEnd = false;
};

void BuildGameResult(Node& root);

}  // namespace palvoro
