#include "services/templates.h"

namespace palvoro {

void RegisterServicesTemplates([[maybe_unused]] TemplateRegistry& registry) {
  // TODO
}

}  // namespace palvoro
