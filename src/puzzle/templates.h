// Lists the templates of the board's and the answer rows' pieces.
#pragma once

#include "core/loading/template_registry.h"

namespace palvoro {

void RegisterPuzzleTemplates(TemplateRegistry& registry);

}  // namespace palvoro
