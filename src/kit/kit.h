// Everything a template is made of. Only *_template.cpp files should need all of it.
//
// Each piece adds a child to the object it is given, at a place in that object's space (y up), and returns
// what the screen's component will want to keep. Pieces draw in the order they are added.
#pragma once

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/runtime.h"
#include "engine/ui/layout.h"
#include "kit/buttons.h"
#include "kit/effects.h"
#include "kit/motion.h"
#include "kit/palette.h"
#include "kit/pieces.h"
#include "kit/popup_card.h"
#include "kit/surfaces.h"
#include "kit/text.h"
