#include "meta/daily/star_pref.h"

namespace palvoro {

void QFStarPref::StartFlight(Node&, Node&) {
  // TODO
}

}  // namespace palvoro
