#include "play/story/chapter_slot_pref.h"

namespace palvoro {

void KXChapterSlotPref::SetUp(const StageRow*) {
  // TODO
}

}  // namespace palvoro
