#include "puzzle/templates.h"

namespace palvoro {

void RegisterPuzzleTemplates([[maybe_unused]] TemplateRegistry& registry) {
  // TODO
}

}  // namespace palvoro
