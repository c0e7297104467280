// The card that announces a chapter.
#pragma once

#include "core/tables/stage_tables.h"
#include "engine/scene/node.h"

namespace palvoro {

class Label;
class Sprite;

class KXChapterSlotPref : public Component {
 public:
  Handle<Label> chapterLb;
  Handle<Label> chapterDescLb;
  Handle<Label> subCaptionLb;
  Handle<Sprite> chaterTexture;

  // Makes the card the current screen, from which that stage starts.
  void SetUp(const StageRow* row);
  // Only fills in the photo and the texts.
  void Show(const StageRow& row);
  // Run by the end of the screen's clip.
  void StartMainGame();
};

// The card alone, some 480 by 560, with its component on `root`. The prologue shows it too.
KXChapterSlotPref& BuildChapterCard(Node& root);
// The card over the dimmed scenery, for a few seconds.
void BuildChapterScreen(Node& root);

}  // namespace palvoro
