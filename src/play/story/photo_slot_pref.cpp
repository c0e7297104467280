#include "play/story/photo_slot_pref.h"

#include "core/events/game_event_subject.h"
#include "core/sound/play_sound.h"
#include "core/tables/caption_table.h"
#include "core/time/time_utils.h"
#include "core/util/util.h"
#include "player/user_data_manager.h"

namespace palvoro {
namespace {

// Today's, for a stage whose clear is not on record.
std::string ClearDateOf(int stage) {
  const DateTime now = TimeUtils::NOW();
  std::string date =
      fmt::format("{:02}.{} {}", now.Day(), QFUtil::ChangeMonthNumtoString(now.Month(), true), now.Year());
  for (const auto& clear : Player().GetStageClearTimeList())
    if (clear.stage == stage) date = fmt::format("{}.{} {}", clear.day, clear.month, clear.year);
  return date;
}

}  // namespace

void KXPhotoSlotPref::Setup(bool locked, const PhotoRow& row) {
  isBlock = locked;
  tableData = &row;
  HideCoinAlarm();
  // The album shows several at once, so it takes the small copy that opens in a fraction of the time.
  photoTexture->SetPicture(row.img_name + "_small");
  photoBlock->SetActive(locked);
  blockLb->SetActive(locked);
  textLb->SetEnabled(!locked);
  subTextLb->SetEnabled(!locked);
  if (locked) return blockLb->SetText(Caption("caption117", row.stage_idx));
  textLb->SetText(ClearDateOf(row.stage_idx));
  subTextLb->SetCaption(row.caption_idx);
}

void KXPhotoSlotPref::OnClickSlot() {
  if (isBlock) return;
  PlaySound(E_SESound::SE_gameplay_35);
  SendGameEvent(GameEventType::OpenShareBigPhoto, tableData->img_name, tableData->idx);
}

void KXPhotoSlotPref::DepthUpForTutorial() {
  photoPrefBg->depth = 12;
  textLb->depth = subTextLb->depth = 14;
  photoTexture->depth = 18;
  photoSticker->depth = 20;
  coinAlarm->depth = 21;
}

}  // namespace palvoro
