// The result of a normal stage, and the only place where its points and stars are recorded. It records them
// as it opens, so that the save which follows a clear holds them, but shows the player's standing before the
// stage. One sequence then reveals every award, and only after it can the popup be closed, which starts the
// next stage.
//
// It is sent EnterInit with an unused bool, the group, the stage, whether this is the stage's first clear and
// the number of bonus words found.
#pragma once

#include <array>

#include "core/popup/popup.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "play/result/result_rules.h"

namespace palvoro {

class QFPassportStamp_Small;

class QFPopupPassport : public QFCommonUIPopup {
 public:
  static constexpr int kStars = 3;
  static constexpr char kLevelUpState[] = "PassportBpLvUp";
  static constexpr char kShowButtonsState[] = "passport_show_next_level";
  static constexpr char kFillTableState[] = "bp_table_fill";
  static constexpr char kHighRecordState[] = "bp_table_high_record";

  Handle<Animator> mainAnimation;
  Handle<BoxCollider> bgBoxCol;
  Handle<Label> titleLb;
  Handle<Label> nextStageLb;
  std::array<Handle<Node>, kStars> clearStars;
  std::array<Handle<Node>, kStars> starEffects;
  Handle<GridLayout> smallStampGrid;

  // The table of points and the level
  Handle<Animator> bpTableAnim;
  Handle<Label> comboPointLabel;
  Handle<Label> bonusPointLabel;
  Handle<Label> clearPointLabel;
  Handle<Label> totalPointLabel;
  Handle<Label> highPointLabel;
  Handle<Label> bpLvLabel;
  Handle<Label> totalBPLabel;
  Handle<ProgressBar> bpProgressbar;

  // The stars towards the next skin
  Handle<Label> totalStarCountLb;
  Handle<Sprite> prevSkinSprite;
  Handle<Label> prevSkinPriceLb;
  Handle<Sprite> nextSkinSprite;
  Handle<Label> nextSkinPriceLb;
  Handle<ProgressBar> skinStarBar;
  Handle<Node> curStarBarPointer;
  Handle<Label> curStarBarLabel;

  // What the advertisement's button pays.
  static constexpr int kAdGold = 50;

  void OnFinished_PopupOpen();
  // Ends the running wait or bar.
  void OnClickAnyWhere() { skipRequested = true; }
  void OnClickNextStage();
  void OnClickRewardNextStage();
  void OnClickDictionaryBtn();
  void OnClickButton_Close(bool enableAnimation) override;
  void BackButtonClosePopup() override { OnClickAnyWhere(); }
  void HandleGameEvent(GameEvent& ge) override;

 private:
  // ---- Opening and closing
  void Load_Popup() override { RegisterGameEvent(GameEventType::EnterInit); }
  void Destroy_Popup() override { SendGameEvent(GameEventType::ShowShop); }
  void EnterInit(GameEvent& ge);
  void RecordNewClear();
  void BPTableInit();
  void StarInit();
  void UpdateBPTable(int bonusWordCount);
  void UpdateRealBp();
  void RecordAwards();
  void SetIconImg();
  void StampInit(const CustomList<StageRow>& group);
  void ShowLevel(int level, int totalPoints, float progress);
  void ShowStarBar(int stars, float progress);
  void StartNextStage();

  // ---- The sequence
  Routine AnimCoroutime();
  Routine ProgressBarAnim(int gain);
  Routine AnnounceTier(std::string tier);
  void StarAnim();
  Routine SkinBarProgress();
  void BrilliancePointResultAnim();
  void OnFinished_SmallStamp();
  Routine PopupLvUpReward();
  void OnClickBPLvUpRewardBtn();
  void OnFinished_LvUpReward();
  void CheckGetNewSkin();
  void ShowSkinReward();
  void OnFinished_GuaranteeStamp();
  Routine Waiter(float seconds);
  // Gives the progress of a wait, from 0, after one more frame; 1 ends it.
  Task<float> Step(float progress, float seconds);

  int clearedStageIdx = 0;
  const StageRow* clearedStageData = nullptr;
  const StageRow* nextStageData = nullptr;
  bool isNewClear = false;
  StagePoints points;
  int getBP = 0;  // by how much the stage's record was beaten

  // The standing before this result
  int prevHigh = 0;
  int bpLvPrev = 0;
  int totalBpPrev = 0;
  float bpProgressPrev = 0;
  int starCountPrev = 0;
  int totalStarCountPrev = 0;

  SkinStretch skins;
  std::string themeBgName;
  Handle<QFPassportStamp_Small> lastSmallStamp;

  bool isEndSmallStampAnim = false;
  bool isBpLvUp = false;
  bool skipRequested = false;
  bool enableClose = false;
};

// "32 P"
inline std::string PointsText(int points) { return std::to_string(points) + " P"; }

void BuildPassportPopup(Node& root);

}  // namespace palvoro
