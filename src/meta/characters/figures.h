// The templates of the two travellers and the dogs, which LoadManager creates for whichever skin is selected.
// The root of each carries the skeleton, its behaviour and a render-queue control.
#pragma once

#include "core/loading/template_registry.h"

namespace palvoro {

class Skeleton;

void RegisterFigureTemplates(TemplateRegistry& registry);

// Makes a figure heard: the events named "sound_<id>" in its animations play that sound.
void PlayAnimationSounds(Skeleton& figure);

// Figures only draw attention to themselves in the lobby, and not while an advertisement is on its way.
bool FiguresMayAct();

}  // namespace palvoro
