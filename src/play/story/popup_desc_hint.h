// The stage's hint sentence, with dots for the answers that are still to be found.
#pragma once

#include "core/popup/popup.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace palvoro {

class KXPopupDescHint : public QFCommonUIPopup {
 public:
  Handle<Label> descHintLb;
  Handle<ScrollView> scrollView;
  Callback onClose;  // runs when the popup is torn down

  // None when the stage has no hint; empty when the hint names more answers than the stage has.
  static std::optional<std::string> UpdateHintDesc();
  void SetDescription(const std::string& text);
  void OnClickButton_Close(bool enableAnimation) override;

 private:
  void Load_Popup() override;
  void Destroy_Popup() override { Call(std::exchange(onClose, nullptr)); }
};

void BuildDescHintPopup(Node& root);

}  // namespace palvoro
