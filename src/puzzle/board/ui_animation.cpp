/*
 * Moves a node along one axis over a set time. CreateAnimation finds or adds the component, Play
 * starts its clock, and OnFrame advances it until the goal is reached, then removes it and reports
 * the end.
 */
#include "puzzle/board/ui_animation.h"

#include "engine/runtime.h"

namespace palvoro {

KXUIAnimation& KXUIAnimation::MovingX(Node& node, float from, float to, float duration) {
  return CreateAnimation(E_UIAnimType::MoveX, node, from, to, duration);
}

KXUIAnimation& KXUIAnimation::MovingY(Node& node, float from, float to, float duration) {
  return CreateAnimation(E_UIAnimType::MoveY, node, from, to, duration);
}

KXUIAnimation& KXUIAnimation::CreateAnimation(E_UIAnimType type, Node& node, float from, float to,
                                              float duration) {
  const auto moves = node.GetAll<KXUIAnimation>();
  // A finished move is passed over, since a new one must not depend on a component that is being
  // removed.
  const auto live = std::ranges::find_if(
      moves, [type](const KXUIAnimation* move) { return !move->m_isDestroyed && move->type == type; });
  // A move taken over keeps its delay, first-frame flag and callback unless the caller sets them
  // anew.
  KXUIAnimation& move = live == moves.end() ? node.Add<KXUIAnimation>() : **live;
  move.type = type;
  move.duration = duration;
  move.fromValue = from;
  move.toValue = to;
  return move;
}

void KXUIAnimation::Play() {
  if (startOnFirstFrame) UpdateAnimation(0);
  if (startDelay > 0) return Invoke(startDelay, ACTION(*this, PlayAnimation));
  PlayAnimation();
}

void KXUIAnimation::PlayAnimation() {
  m_isPlaying = true;
  elapsedTime = 0;
}

void KXUIAnimation::OnFrame() {
  if (!m_isPlaying) return;
  KeepPace();
  elapsedTime += Time::Delta();
  UpdateAnimation(elapsedTime);
  if (elapsedTime < duration) return;

  m_isPlaying = false;
  m_isDestroyed = true;
  RemoveComponent();
  // Called last, when this move is already marked as destroyed, so the callback can start another
  // on the same axis.
  Call(std::exchange(OnAnimationFinished, nullptr));
}

// From 10 to 30 in 0.1 seconds, 0.05 gives 20 and a late frame at 0.12 gives exactly 30. A
// duration of zero goes straight to the goal, without the division.
void KXUIAnimation::UpdateAnimation(float time) {
  Vec2& position = GetNode().position;
  (type == E_UIAnimType::MoveX ? position.x : position.y) =
      time >= duration ? toValue : Lerp(fromValue, toValue, time / duration);
}

}  // namespace palvoro
