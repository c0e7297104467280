// A move at an even pace along one axis. An object has at most one for each axis, so a tile can fall and
// slide at once, and a second move on the same axis takes the first one over.
#pragma once

#include "engine/scene/node.h"

namespace palvoro {

// How long a tile takes from one cell to another, however far that is.
inline constexpr float kTileMoveSeconds = 0.1f;

class KXUIAnimation : public Component {
 public:
  enum class E_UIAnimType { MoveX, MoveY };

  // These prepare a move of the local position; Play starts it. It removes itself when it is done.
  static KXUIAnimation& MovingX(Node& node, float from, float to, float duration);
  static KXUIAnimation& MovingY(Node& node, float from, float to, float duration);

  float startDelay = 0;
  bool startOnFirstFrame = false;  // jump to the start value at once
  Callback OnAnimationFinished;

  void Play();
  // Without the delay.
  void PlayAnimation();
  void Stop() { m_isPlaying = false; }
  bool IsPlaying() const { return m_isPlaying; }

 private:
  static KXUIAnimation& CreateAnimation(E_UIAnimType type, Node& node, float from, float to, float duration);
  void OnFrame() override;
  void UpdateAnimation(float time);

  E_UIAnimType type = E_UIAnimType::MoveX;
  float duration = 0;
  float elapsedTime = 0;
  float fromValue = 0;
  float toValue = 0;
  bool m_isPlaying = false;
  bool m_isDestroyed = false;
};

}  // namespace palvoro
