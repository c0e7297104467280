#include "play/story/chapter_slot_pref.h"

#include "core/tables/caption_table.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "player/shared_data_manager.h"

namespace palvoro {

void KXChapterSlotPref::SetUp(const StageRow*) {
  // TODO
}

void KXChapterSlotPref::Show(const StageRow& row) {
  if (const PhotoRow* photo = DT_KX_Photostory::GetPhoto(row.photo_gidx))
    chaterTexture->SetPicture(photo->img_name);
  chapterLb->SetText(Caption("caption132", row.photo_gidx));

  const bool korean = PuzzleLanguage() == E_PuzzleLanguage::Korean;
  chapterDescLb->SetText(korean ? DT_KX_Caption::GetCaption(row.chapter_caption, E_Language::KR)
                                : row.chapter_title);
  const bool needsNoSubtitle =
      korean ? InterfaceLanguage() == E_Language::KR
             : PuzzleLanguage() == E_PuzzleLanguage::English && InterfaceLanguage() == E_Language::EN;
  subCaptionLb->SetCaption(row.chapter_caption);
  subCaptionLb->SetEnabled(!needsNoSubtitle);
}

}  // namespace palvoro
