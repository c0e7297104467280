/*
 * Handles the taps in the terms dialog. Agreeing records the consent at once; CallNextScene
 * follows after a pause, sends the event that the title waits for and closes the popup.
 */
#include "core/title/popup_tos.h"

#include "core/pages.h"
#include "core/sound/play_sound.h"
#include "player/user_data_manager.h"

namespace palvoro {
namespace {

// Long enough to see both marks appear.
constexpr float kLingerSeconds = 1;

void Toggle(Node& check) {
  PlayClick();
  check.SetActive(!check.ActiveSelf());
}

}  // namespace

void QFPopupTos::OnClickCheck1Btn() { Toggle(*check1); }

void QFPopupTos::OnClickCheck2Btn() { Toggle(*check2); }

void QFPopupTos::OnClickShowGameTos() {
  PlayClick();
  OpenPage(Page::Terms);
}

void QFPopupTos::OnClickShowPersonal() {
  PlayClick();
  OpenPage(Page::Privacy);
}

void QFPopupTos::OnClickAgreeAll() {
  // The popup stays open during the pause, so later taps must not schedule CallNextScene again.
  if (std::exchange(agreed, true)) return;
  PlayClick();
  check1->SetActive(true);
  check2->SetActive(true);
  Player().AgreeTos();
  Invoke(kLingerSeconds, ACTION(*this, CallNextScene));
}

void QFPopupTos::CallNextScene() {
  SendGameEvent(GameEventType::AgreeWithTos);
  OnClickButton_Close(true);
}

}  // namespace palvoro
