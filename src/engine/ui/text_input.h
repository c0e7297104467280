// A one-line text field. The one that was last enabled or focused receives what is typed.
#pragma once

#include "engine/ui/label.h"

namespace palvoro {

class TextInput : public Animated {
 public:
  Handle<Label> label;       // shows the value and nothing else
  Handle<Node> placeholder;  // shown while the value is empty
  Handle<Node> caret;        // a sibling of the label; kept at the end of the text, blinking
  int maxLetters = 32;
  Callback onChange;
  Callback onSubmit;

  const std::string& Value() const { return label->Text(); }
  void SetValue(std::string_view value);
  void Focus();
  // The field that receives typing, or none.
  static TextInput* Focused();

  void Type(std::string_view text) { SetValue(Value() + std::string(text)); }
  void Backspace();

  void OnEnable() override { Focus(); }

 private:
  void Animate(float seconds) override;

  float blinkTime = 0;
};

}  // namespace palvoro
