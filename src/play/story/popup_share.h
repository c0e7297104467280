// The album of the story's photos. An unlocked photo opens large, with its chapter as far as it has been
// played, and can be read aloud, shared or played on from.
//
// It is sent EnterInit and then, to open a photo at once, OpenShareBigPhoto.
#pragma once

#include <map>

#include "core/game/language.h"
#include "core/popup/popup.h"

namespace palvoro {

class KXPhotoSlotPref;
class Label;
class Layout;
class QFAnimationEvent;
class ScrollView;
class Sprite;
class StoryControls;

class KXPopupShare : public QFCommonUIPopup {
 public:
  static constexpr char kDisappearState[] = "popup_share_disappear";
  static constexpr char kShareParameter[] = "SharePhoto";

  Handle<Animator> mainAnimator;
  Handle<ScrollView> scrollView;
  Handle<Layout> table;
  Handle<KXPhotoSlotPref> tutorialFirstPref;  // the first photo

  Handle<Panel> bigPhotoPanel;
  Handle<Sprite> BigTexture;
  Handle<Animator> animator;  // of the camera's flash
  Handle<QFAnimationEvent> animationEvent;
  Handle<Node> goldCoinObj;
  Handle<Node> voiceBtnObj;
  Handle<StoryControls> controls;
  Handle<Sprite> storyPlate;
  Handle<ScrollView> storyScrollPanel;
  Handle<Label> storyLb;
  Handle<Node> untoldMark;  // stands in for a story that has no line yet

  // The heights that the top edges of the two scroll views are counted from.
  float listAnchorY = 0;
  float storyAnchorY = 0;

  KXPhotoSlotPref* GetPhotoSlotPref(int idx) const;

  // Leaves the open photo, or else the album.
  void OnClickClose();
  void OnClick_BigPanel();
  void OnClickEnterStory();
  void OnClickPlayVoice();
  void OnClick_Share();
  void OnClickTutoPanel();
  void OnClickTutoBigPanel();
  void CloseCallback();
  void StartCoinParticle();
  void SetScrollViewByResolution();

  void HandleGameEvent(GameEvent& ge) override;

 private:
  void Load_Popup() override;
  void Destroy_Popup() override;

  void EnterInit();
  bool ShowsBigPhoto() const { return bigPhotoPanel->GetNode().ActiveSelf(); }
  void OpenShareBigPhoto(const std::string& image, int idx);
  void SetNextBtn(int group);
  void SetBigPhotoStoryText(int group, E_Language language);
  Routine FadeInStory(std::string known, std::string fresh);
  void StartShare();
  void PlayPhotoShootSound();
  void StartZoomingSound();

  std::map<int, Handle<KXPhotoSlotPref>> photoSlotPrefMap;
  int curPhotoIdx = 0;
  RoutineHandle fade;
};

// Opens the album, without its entrance, on a chapter's photo.
void OpenAlbumAt(int chapter);

void BuildAlbum(Node& root);

}  // namespace palvoro
