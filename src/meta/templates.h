// Lists the templates of the calendar, the skins, the pets, the quests, the shop and the rewards.
#pragma once

#include "core/loading/template_registry.h"

namespace palvoro {

void RegisterMetaTemplates(TemplateRegistry& registry);

}  // namespace palvoro
