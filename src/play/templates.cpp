#include "play/templates.h"

namespace palvoro {

void RegisterPlayTemplates([[maybe_unused]] TemplateRegistry& registry) {
  // TODO
}

}  // namespace palvoro
