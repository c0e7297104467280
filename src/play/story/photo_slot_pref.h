// One photo of the album: dated and titled once its stage is cleared, veiled until then.
#pragma once

#include "core/tables/stage_tables.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace palvoro {

class KXPhotoSlotPref : public Component {
 public:
  Handle<Node> photoBlock;
  Handle<Sprite> photoTexture;
  Handle<Widget> photoSticker;
  Handle<Label> textLb;  // the date
  Handle<Label> blockLb;
  Handle<Label> subTextLb;  // the title
  Handle<Sprite> photoPrefBg;
  Handle<Sprite> coinAlarm;

  void Setup(bool locked, const PhotoRow& row);
  void OnClickSlot();
  void DepthUpForTutorial();
  void HideCoinAlarm() { coinAlarm->SetEnabled(false); }

 private:
  bool isBlock = true;
  const PhotoRow* tableData = nullptr;
};

void BuildPhotoSlot(Node& root);

}  // namespace palvoro
