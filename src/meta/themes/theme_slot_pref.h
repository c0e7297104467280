// One theme's postcard in the choice of themes.
#pragma once

#include "core/tables/theme_table.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace palvoro {

class KXThemeSlotPref : public Component {
 public:
  Handle<Label> themeNameLb;
  Handle<Sprite> themeSprite;
  Handle<Sprite> openBlockSprite;  // one of the theme's tiles, once it is available
  Handle<Node> blockObj;
  Handle<Label> blockLb;
  Handle<Node> selectObj;

  void SetUp(int themeIdx, bool isCurrent, bool isLocked, const ThemeRow& theme);
  void OnClickThemeSlot();

 private:
  int idx = 0;
  bool canBeChosen = false;
};

void BuildThemeSlot(Node& root);

}  // namespace palvoro
