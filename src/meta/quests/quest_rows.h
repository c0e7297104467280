// The rows of the quest popup: today's quest, and the current step of each ladder. Each shows how far the
// player has come and pays its reward once the goal is reached.
#pragma once

#include "core/tables/progress_tables.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace palvoro {

// What the two kinds share.
class QuestRow : public Component {
 public:
  Handle<Sprite> questIcon;
  Handle<Label> questTitleLb;
  Handle<Label> progressLb;
  Handle<ProgressBar> questProgressBar;
  Handle<Node> checkObj;
  Handle<Node> completePanel;
  Handle<Button> recieveBtn;
  Handle<Node> rewardBtnBg;       // the button's look once the goal is reached
  Handle<Node> rewardBtnBgClose;  // and until then
  Handle<Node> rewardGoldObj;
  Handle<Label> rewardGoldLb;
  Handle<Node> goldIcon;
  Handle<Node> rewardSkinObj;
  Handle<Sprite> skinSprite;
  Handle<Node> popupParent;  // of the flying coins, which the list would clip

  virtual void SetUI() = 0;

 protected:
  void ShowProgress(const std::string& captionId, int count, int needed, bool collected);
  void PayGold(int amount);
  static void FinishCollecting();
};

class KXQuestDailySlotPref : public QuestRow {
 public:
  // Without a quest for today the row stays blank.
  void Setup() { SetUI(); }
  void SetUI() override;
  void OnClickRecieveBtn();
};

class KXQuestSlotPref : public QuestRow {
 public:
  // A star for each step of the ladder, and over it the filled one for a collected step.
  std::vector<Handle<Node>> StarObjArr;
  std::vector<Handle<Node>> StarClearObjArr;

  void Setup(const QuestStepRow& step, Node& parent);
  void SetUI() override;
  void OnClickReviceBtn();

 private:
  void PayReward();

  const QuestStepRow* achievementQuestData = nullptr;
};

}  // namespace palvoro
