// The prologue's four spelling scenes as data: who says what, which word is missing and how its tiles lie.
#pragma once

#include <array>
#include <span>

#include "platform/geometry.h"

namespace palvoro {

enum class E_Direction { Down, Up, Right, Left };

struct SpellingScene {
  E_Direction drag;  // from the word's first letter to its last
  bool devozSpeaks;
  const char* instructionId;
  const char* subtitleId;

  const char* word;
  std::array<const char*, 3> lines;  // with a gap, or a short line, where the word goes
  Vec2 wordPosition;
  float wordWidth;
  Vec2 slotsPosition;
  const char* glossId = nullptr;

  bool IsColumn() const { return drag == E_Direction::Down || drag == E_Direction::Up; }
  // Tiles are counted from the left or from the bottom.
  bool IsReversed() const { return drag == E_Direction::Down || drag == E_Direction::Left; }
};

std::span<const SpellingScene> SpellingScript(bool korean);

}  // namespace palvoro
