// The templates that can be created by name. Each subsystem adds its own in its templates.cpp.
#pragma once

#include <map>

#include "core/loading/template_names.h"
#include "engine/scene/node.h"

namespace palvoro {

class TemplateRegistry {
 public:
  // Replaces a template of the same name.
  void Add(const std::string& name, Builder build) { builders[name] = std::move(build); }
  void Add(NamedEnum auto member, Builder build) { Add(Description(member), std::move(build)); }

  const Builder* Find(const std::string& name) const {
    const auto found = builders.find(name);
    return found == builders.end() ? nullptr : &found->second;
  }

 private:
  std::map<std::string, Builder> builders;
};

}  // namespace palvoro
