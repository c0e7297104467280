/*
 * Fills the lesson popups when they open and settles the tutorial when they close. Whether a
 * tutorial is current at opening decides how the hint popup behaves: as a single page with a gift,
 * or as a book with arrows. Both popups take their texts from kLessons and end the tutorial
 * through the manager.
 */
#include "lobby/tutorial/tutorial_popups.h"

#include "core/sound/play_sound.h"
#include "engine/anim/animator.h"
#include "engine/ui/label.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

struct Lesson {
  std::string_view condition;
  const char* titleId;
  const char* textId;
  E_ItemType gift = E_ItemType::None;
};

// The order must match QFPopupItemTuto::Page, because page numbers index this table as well as
// kStates.
constexpr Lesson kLessons[QFPopupItemTuto::kPageCount] = {
    {"shuffle_stage", "caption217", "caption_tutorial017", E_ItemType::Shuffle},
    {"hint_stage", "caption216", "caption_tutorial019", E_ItemType::Light},
    {"spyglass_stage", "caption215", "caption_tutorial020", E_ItemType::Magnifying},
    {"skin_skill_lobby", "common_outfits", "caption_tutorial031"},
    {"pet_skill_lobby", "tutorial_pets", "caption_tutorial032"}};

// Which of these pages the current tutorial is about, if any.
std::optional<int> CurrentPage(std::initializer_list<int> pages) {
  const TutorialRow* row = TutorialManager::Instance().currentTutorialData;
  for (int page : pages)
    if (row && row->start_cond == kLessons[page].condition) return page;
  return std::nullopt;
}

}  // namespace

void QFPopupItemTuto::Load_Popup() {
  RegisterGameEvent(GameEventType::AutoRun);
  // Remembered at opening, so that Destroy_Popup settles the same tutorial that hid the arrows.
  viewTutoData = TutorialManager::Instance().TutorialProcessing();
  prevBtn->SetActive(!viewTutoData);
  nextBtn->SetActive(!viewTutoData);
  giftTag->SetActive(viewTutoData);
  // Shuffle needs no lookup: it is both the remaining hint and the first page of the book.
  ViewTutorialAnimation(CurrentPage({kLight, kMagnifier}).value_or(kShuffle));
}

void QFPopupItemTuto::ViewTutorialAnimation(int index) {
  if (index < 0 || index >= kPageCount) return;
  ViewTutoIndex = index;
  titleLb->SetCaption(kLessons[index].titleId);
  guideText->SetCaption(kLessons[index].textId);
  tutoAni->Restart(kStates[index]);
  skinTutoAnim->SetActive(index == kSkin);
  PetTutoAnim->SetActive(index == kPet);
}

void QFPopupItemTuto::TurnPage(int step) {
  PlayClick();
  // Adding kPageCount keeps the sum from going negative: back from page 0 gives (0 - 1 + 5) % 5 =
  // 4, and forward from page 4 gives 10 % 5 = 0.
  ViewTutorialAnimation((ViewTutoIndex + step + kPageCount) % kPageCount);
}

void QFPopupItemTuto::Destroy_Popup() {
  if (!viewTutoData) return;
  SendGameEvent(GameEventType::UpdateItemTutoEffect);
  PlaySound(E_SESound::SE_gameplay_21);
  // The arrows are hidden during a tutorial, so the page on show is still the one it opened with,
  // and its hint is the gift.
  Player().AddItemType(kLessons[ViewTutoIndex].gift, 1, false, true);
  SendGameEvent(GameEventType::UpdateTutorialTileAndHint);
  LogicManager::TouchGameControl(true);
  TutorialManager::Instance().FinishTutorial();
}

void QFPopupSkinTuto::Load_Popup() {
  // Without a matching tutorial the text set when the popup was built stays.
  if (const auto page = CurrentPage({QFPopupItemTuto::kSkin, QFPopupItemTuto::kPet}))
    guideText->SetCaption(kLessons[*page].textId);
}

void QFPopupSkinTuto::Destroy_Popup() { TutorialManager::Instance().FinishTutorial(); }

}  // namespace palvoro
