// Lists the templates of the services' popups.
#pragma once

#include "core/loading/template_registry.h"

namespace palvoro {

void RegisterServicesTemplates(TemplateRegistry& registry);

}  // namespace palvoro
