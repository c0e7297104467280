// Lists the templates of the play screen, the results, the story and the dictionary.
#pragma once

#include "core/loading/template_registry.h"

namespace palvoro {

void RegisterPlayTemplates(TemplateRegistry& registry);

}  // namespace palvoro
