// Lists the templates of the daily puzzles' screens.
#pragma once

#include "core/loading/template_registry.h"

namespace palvoro {

void RegisterDailyPuzzleTemplates(TemplateRegistry& registry);

}  // namespace palvoro
