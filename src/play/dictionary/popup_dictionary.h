// Shows what words mean, a page for each, and reads them aloud. It keeps nothing once it has closed.
//
// It is sent EnterInit with a bool (whether two words share the title) and a std::vector<DictionaryCall>.
#pragma once

#include <array>

#include "core/popup/popup.h"
#include "engine/scene/singleton.h"
#include "play/dictionary/word_look_up.h"

namespace palvoro {

class CenterOnChild;
class DefinitionLanguage;
class Label;
class Layout;
class QFDictionarySlotPref;
class ScrollView;

class QFPopupDictionary : public QFCommonUIPopup, public Singleton<QFPopupDictionary> {
 public:
  Handle<Label> mainTitle;
  Handle<Node> titleWords;
  std::array<Handle<Label>, 2> titleWordsArr;
  Handle<ScrollView> m_scrollView;
  Handle<Layout> grid;
  Handle<CenterOnChild> centerOnChild;
  Handle<Node> backBtn;
  Handle<Node> forwardBtn;
  Handle<Label> pageLb;
  Handle<Node> voiceBtn;
  Handle<Label> speakerLb;
  Handle<Node> ConnectObj;
  Handle<DefinitionLanguage> language;

  Callback callbackAction;  // runs when the popup has closed

  // Closing it then leaves the board's touch off.
  void DoNotControlLogicManager() { canControlLogicManager = false; }

  void OnClickForward(bool isTitleBtn) { TurnPage(1, isTitleBtn); }
  void OnClickBack(bool isTitleBtn) { TurnPage(-1, isTitleBtn); }
  void OnClickPlayVoice();
  void OnClickTranslate();
  void OnClickClose() { OnClickButton_Close(true); }
  void OnClickButton_Close(bool enableAnimation) override;

  void OnCreate() override { BecomeInstance(); }
  void HandleGameEvent(GameEvent& ge) override;

 private:
  void Load_Popup() override;
  void Destroy_Popup() override;

  Routine SetDictionaryItems(int pageToShow);
  Routine FindinWordnik(DictionaryCall call);
  void AddPage(const WordList& answer);
  void TurnPage(int step, bool isTitleBtn);
  void ChangeCenterChildren(Node& page);
  void ShowTitle();

  std::vector<DictionaryCall> requests;
  std::vector<WordList> answers;  // in order of arrival, none of them empty
  std::vector<Handle<QFDictionarySlotPref>> dicSlotList;
  Handle<QFDictionarySlotPref> curCenterObj;  // none while words are being looked up
  bool clickedTwo = false;
  bool canControlLogicManager = true;
};

void BuildDictionaryPopup(Node& root);

}  // namespace palvoro
