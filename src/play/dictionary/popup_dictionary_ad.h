// The dictionary panel of the play screen: a copy of the answer rows and the definition of one of them, found
// or not. It is free on the first stages; later an advertisement opens it for a while.
#pragma once

#include "core/popup/popup.h"
#include "play/dictionary/word_look_up.h"

namespace palvoro {

class DefinitionLanguage;
class KXAnswerSlotGrid;
class KXAnswerTableViewer;
class Label;
class QFDictionarySlotPref;

class QFPopupDictionaryAd : public QFCommonUIPopup {
 public:
  enum class State { NetworkRequest, Finish };

  Handle<Label> titleLabel;
  Handle<Label> subLabel;
  Handle<Label> timeLabel;
  Handle<KXAnswerTableViewer> answerTableViewer;
  Vec2 answerRoom;  // the rows are scaled to fill it
  Handle<QFDictionarySlotPref> dictionarySlotPref;
  Handle<Node> arrowBtns;  // with the counter between them
  Handle<Label> wordCountLabel;
  Handle<Node> adBtn;
  Handle<Node> unstableNetwork;
  Handle<Node> loading;
  Handle<DefinitionLanguage> language;

  Callback onClose;

  // Forgets the words that have been looked up, whose texts are in the interface language.
  static void ClearWordCache();
  static int RemainFreeCount();
  static bool IsEnable();

  std::string getRegion() const;

  void OnClickAD() { StartRoutine(WatchToUnlock()); }
  void OnClickLeft() { MoveFocus(-1); }
  void OnClickRight() { MoveFocus(1); }
  void OnClickAnswer(Handle<KXAnswerSlotGrid> row);
  void OnClickTranslate();
  void OnClickClose() { OnClickButton_Close(true); }
  void OnClickButton_Close(bool enableAnimation) override;

  void HandleGameEvent(GameEvent&) override { UpdateAdTime(); }

 private:
  void Load_Popup() override;
  void Destroy_Popup() override { Call(onClose); }

  void ShowAnswerRows();
  void UpdateUI();
  void UpdateAdTime();
  Routine WatchToUnlock();

  Routine RequestDictionary();
  Routine FindinWordnik(DictionaryCall call, std::string region);
  const Word* CachedWord(const std::string& answer) const;
  void AppearDictionary();
  void MoveFocus(int step);
  void SetFocus(int index);
  void SetScrollText(const KXAnswerSlotGrid& row);

  State state = State::Finish;
  int EndLoop = 0;  // the finished look-ups of the batch
};

void BuildDictionaryPanel(Node& root);

}  // namespace palvoro
