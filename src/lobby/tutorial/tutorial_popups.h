// The popups that explain the three hints, and what outfits and pets can do.
#pragma once

#include <array>

#include "core/popup/popup.h"

namespace palvoro {

class Label;

// Opened by a tutorial it shows one hint's page and gives one such hint; opened from the settings it is a
// picture book of all five pages.
class QFPopupItemTuto : public QFCommonUIPopup {
 public:
  enum Page { kShuffle, kLight, kMagnifier, kSkin, kPet, kPageCount };

  // The states of `tutoAni`. The last two pages are shown by figures instead.
  static constexpr std::array<const char*, kPageCount> kStates{
      "item_tuto_shuffle", "item_tuto_Bulb", "item_tuto_glass", "item_tuto_disappear", "item_tuto_disappear"};

  Handle<Animator> tutoAni;
  Handle<Node> skinTutoAnim, PetTutoAnim;
  Handle<Node> prevBtn, nextBtn;
  Handle<Node> giftTag;
  Handle<Label> titleLb, guideText;

  void ViewTutorialAnimation(int index);
  void OnClickNextTuto() { TurnPage(1); }
  void OnClickPrevTuto() { TurnPage(-1); }

  void HandleGameEvent(GameEvent&) override { OnClickButton_Close(true); }

 private:
  void Load_Popup() override;
  void Destroy_Popup() override;
  void TurnPage(int step);

  int ViewTutoIndex = kShuffle;
  bool viewTutoData = false;  // opened by a tutorial
};

class QFPopupSkinTuto : public QFCommonUIPopup {
 public:
  Handle<Label> guideText;

 private:
  void Load_Popup() override;
  void Destroy_Popup() override;
};

void BuildItemTutorialPopup(Node& root);
void BuildSkinTutorialPopup(Node& root);
void BuildPetTutorialPopup(Node& root);

}  // namespace palvoro
