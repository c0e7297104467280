/*
 * Fills the chapter card from a stage's row and leads from it to the play screen. SetUp makes the
 * card the current screen and changes the depth of the common UI, which StartMainGame changes
 * again on the way out. Show leaves the game's state alone, so it also serves a card that starts
 * no stage.
 */
#include "play/story/chapter_slot_pref.h"

#include "core/events/game_event_subject.h"
#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/tables/caption_table.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "lobby/lobby/lobby.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

constexpr int kTopBarUnderCard = 2000;
constexpr int kTopBarOverScreens = 6000;

}  // namespace

void KXChapterSlotPref::SetUp(const StageRow* row) {
  // Without a row nothing changes, neither the current screen nor the depth.
  if (!row) return;
  // A popup that closes over the card then returns to it.
  Game().SetBeforeUI(E_CurrentUI::Chapter);
  Game().SetCurrentUI(E_CurrentUI::Chapter, nullptr, false);
  SendGameEvent(GameEventType::Set_CommonUIDepth, kTopBarUnderCard);
  Logic().isReadyToChapter = false;
  Show(*row);
}

void KXChapterSlotPref::StartMainGame() {
  SendGameEvent(GameEventType::Set_CommonUIDepth, kTopBarOverScreens);
  Logic().InGameOpenType = LogicManager::MainGameOpenType::Lobby;
  ShowPlayScreen();
  SendGameEvent(GameEventType::MainGameEnterInit, Player().CurrentStage());
  // Has to stay last, since the card must not be used once it is unloaded.
  UnloadObject(*this);
}

void KXChapterSlotPref::Show(const StageRow& row) {
  if (const PhotoRow* photo = DT_KX_Photostory::GetPhoto(row.photo_gidx))
    chaterTexture->SetPicture(photo->img_name);
  chapterLb->SetText(Caption("caption132", row.photo_gidx));

  // Korean puzzles take the title from the Korean captions whatever the interface language.
  const bool korean = PuzzleLanguage() == E_PuzzleLanguage::Korean;
  chapterDescLb->SetText(korean ? DT_KX_Caption::GetCaption(row.chapter_caption, E_Language::KR)
                                : row.chapter_title);
  // The subtitle translates the title, so it goes where the two would read the same.
  subCaptionLb->SetCaption(row.chapter_caption);
  subCaptionLb->SetEnabled(Caption(row.chapter_caption) != chapterDescLb->Text());
}

}  // namespace palvoro
