// The card that announces a chapter.
#pragma once

#include "core/tables/stage_tables.h"
#include "engine/scene/node.h"

namespace palvoro {

class KXChapterSlotPref : public Component {
 public:
  void SetUp(const StageRow* row);
};

}  // namespace palvoro
