// Lists the templates of the dialogs and overlays.
#pragma once

#include "core/loading/template_registry.h"

namespace palvoro {

void RegisterCoreTemplates(TemplateRegistry& registry);

}  // namespace palvoro
