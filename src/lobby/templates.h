// Lists the templates of the lobby, the top bar, the stage map, the tutorials and the settings.
#pragma once

#include "core/loading/template_registry.h"

namespace palvoro {

void RegisterLobbyTemplates(TemplateRegistry& registry);

}  // namespace palvoro
