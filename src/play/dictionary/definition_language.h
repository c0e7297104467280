// The language that a dictionary screen shows its definitions in, with the button and the notes that go with
// it. Korean and Japanese players can switch between English and their own.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace palvoro {

class DefinitionLanguage : public Component {
 public:
  Handle<Node> translateBtn;
  Handle<Sprite> translateBtnBGSprite;
  Handle<Label> translateBtnLabel;
  Handle<Node> jpInfoLabel;
  Handle<Node> preparingTextObject;

  static bool CanTranslate();
  // "en", "ko" or "jp".
  std::string Region() const;
  void Toggle() { SetEnglish(!isEnglish); }

  void OnCreate() override;

 private:
  void SetEnglish(bool english);

  bool isEnglish = true;
};

}  // namespace palvoro
