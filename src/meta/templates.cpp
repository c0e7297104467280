#include "meta/templates.h"

namespace palvoro {

void RegisterMetaTemplates([[maybe_unused]] TemplateRegistry& registry) {
  // TODO
}

}  // namespace palvoro
