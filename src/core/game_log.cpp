/*
 * Puts a coloured tag before the message and hands it to LogDebug; errors and notices differ only
 * in the colour.
 */
#include "core/game_log.h"

#include <fmt/core.h>

#include "platform/log.h"

namespace palvoro {

void QFLogError(std::string_view message) {
  LogDebug(fmt::format("<color=#FF0000>[QFLOG]</color> {}", message));
}

void QFLogNotice(std::string_view message) {
  LogDebug(fmt::format("<color=#E77BB1>[QFLOG]</color> {}", message));
}

}  // namespace palvoro
