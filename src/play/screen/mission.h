// A limit that a normal stage may set: on its seconds, its wrong words or its attempts.
#pragma once

#include "engine/anim/tween.h"

namespace palvoro {

class Label;

enum class E_MissionType { TIME = 1, MISS, TRY };

// What a stage of so many word rows allows, before the outfit's bonus.
int MissionAllowance(E_MissionType type, int wordRows, int secondsPerRow);

// One limit and the counter that shows it.
struct Mission {
  explicit Mission(E_MissionType type) : type(type) {}

  E_MissionType type;
  Handle<Node> widget;
  Handle<Label> label;
  Handle<TweenScale> pulse;

  bool running = false;
  int remaining = 0;

  void Start(int allowance);
  void Hide();
  // Takes one off, down to nothing.
  void Spend();
};

}  // namespace palvoro
