// The game's own lines in the debug log, tagged so that they stand out from the device's.
#pragma once

#include <string_view>

namespace palvoro {

// "<color=#FF0000>[QFLOG]</color> " and the message.
void QFLogError(std::string_view message);
// "<color=#E77BB1>[QFLOG]</color> " and the message.
void QFLogNotice(std::string_view message);

}  // namespace palvoro
