// Shows what words mean. It is sent EnterInit with a bool and a std::vector<DictionaryCall>.
#pragma once

#include "core/popup/popup.h"

namespace palvoro {

struct DictionaryCall {
  int stageId = 0;  // 0 for a bonus word
  std::string word;
};

class QFPopupDictionary : public QFPopup {
 public:
  // Closing it then leaves the board's touch off.
  void DoNotControlLogicManager() { canControlLogicManager = false; }

 private:
  bool canControlLogicManager = true;
};

}  // namespace palvoro
