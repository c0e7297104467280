#include "meta/daily/star_pref.h"

namespace palvoro {

void QFStarPref::StartDoTween(Node&, Node&) {
  // TODO
}

}  // namespace palvoro
