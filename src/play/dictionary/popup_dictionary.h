// Shows what words mean. It is sent EnterInit with a bool and a std::vector<DictionaryCall>.
#pragma once

#include "core/popup/popup.h"
#include "engine/scene/singleton.h"

namespace palvoro {

struct DictionaryCall {
  int stageId = 0;  // 0 for a bonus word
  std::string word;
};

class QFPopupDictionary : public QFPopup, public Singleton<QFPopupDictionary> {
 public:
  Callback callbackAction;  // runs when the popup is torn down

  void OnClickClose() { OnClickButton_Close(true); }
  // Closing it then leaves the board's touch off.
  void DoNotControlLogicManager() { canControlLogicManager = false; }

 private:
  bool canControlLogicManager = true;
};

}  // namespace palvoro
