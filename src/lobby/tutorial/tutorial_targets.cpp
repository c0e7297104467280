// What the overlay shows for each condition.
#include <algorithm>

#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "lobby/tutorial/tutorial.h"
#include "player/user_data_manager.h"
#include "puzzle/answers/answer_slot_grid.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {

// Conditions are compared with a row's start_cond, so they must be spelled as in the table. The
// list is built anew on each call, and its fill callbacks use this overlay.
std::vector<QFTutorial::Target> QFTutorial::LobbyTargets() {
  return {{"camera_lobby", cameraObj},
          {"quest_lobby", questObj},
          {"photostory_lobby", photosObj},
          {"theme_lobby", themesObj},
          {"skin_lobby", skinObj},
          {"training_lobby", dailyObj},
          {"ranking_lobby", rankBtnTutorialObj, [this] { SetUpBpTable(); }}};
}

std::vector<QFTutorial::Target> QFTutorial::PlayScreenTargets() {
  const auto showBonusWords = [this] {
    bonusWordObj.Refresh();
    // The cast keeps the division from dropping the fraction: half the words needed for a reward
    // fill the gauge to 0.5.
    bonusWordObj.gauge->fillAmount =
        static_cast<float>(Player().GetBonusWordCount(Logic().CurStage())) / BonusButton::kWordsPerReward;
  };
  return {{"shuffle_stage", shuffleObj.node, [this] { shuffleObj.Refresh(); }, "caption_tutorial017"},
          {"hint_stage", lightObj.node, [this] { lightObj.Refresh(); }, "caption_tutorial019"},
          {"spyglass_stage", magniObj.node, [this] { magniObj.Refresh(); }, "caption_tutorial020"},
          {"bonusword_stage", bonusWordObj.node, showBonusWords},
          {"shop_stage", shopObj.node, [this] { shopObj.Show(Player().GetGold()); }},
          {"story_stage", descObj},
          {"dictionary_stage", dictinaryObj},
          {"word_dic_stage", wordMeanObj, [this] { SetUpAnswerSlotBg(); }}};
}

void QFTutorial::HideUI() {
  // Both lists are cleared, whichever screen the last step belonged to. Every object named in them
  // must therefore be set before OnCreate runs.
  for (const auto& targets : {LobbyTargets(), PlayScreenTargets()})
    for (const Target& target : targets) target.object->SetActive(false);
  guide->SetActive(false);
  // Without a node to place, UpdateDescObj stops asking and the exchange with the marker ends.
  GuidTFPosition = nullptr;
  // The handle is emptied before the copy is unloaded, so a second call finds nothing to unload.
  if (KXAnswerSlotGrid* copy = std::exchange(answerCopy, nullptr)) UnloadObject(*copy);
  Game().RemoveBackButtonEvent(ACTION(*this, OnClick_ProcessNext));
}

void QFTutorial::SetCurrentUI(const TutorialRow& row) {
  Logic().SetUiColorByNewTheme(false);
  const auto targets = BelongsTo(row, E_TutoGidxEnum::Lobby) ? LobbyTargets() : PlayScreenTargets();
  const auto target = std::ranges::find(targets, row.start_cond, &Target::condition);
  // A condition without a target shows no button and no guide, but a tap still moves on.
  if (target == targets.end()) return;

  Node& object = *target->object;
  object.SetActive(true);
  // This has to come before PointAt, because filling the word step is what creates answerCopy.
  Call(target->fill);
  // These two ask no marker: the rank button stays where it was built, and the answer's copy is
  // moved by Follow.
  if (&object != rankBtnTutorialObj && &object != wordMeanObj) GuidTFPosition = object;
  UpdateDescObj();
  // Without a caption of its own, "camera_lobby" gets "tutorial_camera_lobby".
  guide->PointAt(answerCopy ? answerCopy->GetNode() : object,
                 target->captionId ? target->captionId : "tutorial_" + row.start_cond);
}

void QFTutorial::SetUpBpTable() {
  bpLvLabel->SetText(std::to_string(Player().BPLevel()));
  bpPointLabel->SetText(std::to_string(Player().TotalBrilliancePoint()));
  bpBar->SetValue(Player().BPLvProgressivePercent());
}

void QFTutorial::SetUpAnswerSlotBg() {
  // There must be a last answer here. ConditionHolds sees to that by letting the word step start
  // only after HasFoundAnAnswer.
  const KXAnswerSlotGrid& original = *Logic().lastAnswerGrid;
  answerCopy = LoadItem<KXAnswerSlotGrid>(E_PrefabName::AnswerSlotGrid, *wordMeanObj);
  answerCopy->SetChildObj(original.answer, true, false);
  answerCopy->SetUp(original.answer, LetterCount(original.answer));
  answerCopy->answerBtn->onClick = ACTION(*this, OnClickMeetBtn);
  // The routine ends by itself once either node is gone or the copy is hidden.
  StartRoutine(Follow(original.GetNode(), answerCopy->GetNode()));
}

Routine QFTutorial::Follow(Handle<Node> target, Handle<Node> follower) {
  while (target && follower && follower->ActiveInHierarchy()) {
    // Expresses the target's place in the space of the follower's parent, so that both coincide on
    // screen although they hang in different trees. Under a parent scaled by 0.5, a target of
    // world scale 1 gives the follower a scale of 2. Rotation is not carried over.
    const Transform place = follower->Parent()->WorldTransform().Inverse() * target->WorldTransform();
    follower->position = place.origin;
    follower->scale = {place.xAxis.Length(), place.yAxis.Length()};
    co_await NextFrame();
  }
}

}  // namespace palvoro
