#include "meta/daily/calender.h"

namespace palvoro {

Routine KXCalender::BackBtnCouroutine() {
  // TODO
  co_return;
}

void KXCalender::OnClickShop() {
  // TODO
}

}  // namespace palvoro
