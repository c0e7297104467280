// Tweens move one value over time. They count game time, go on while their object is inactive (but for those
// that never end), and go with it. A template adds one as a component, to be played again and again; code
// starts a passing one:
//
//   MoveTo(coin, {0, 200}, 0.3f).With(Ease::OutBack).Then(ACTION(*this, OnLanded));
#pragma once

#include "engine/anim/ease.h"
#include "engine/scene/node.h"

namespace palvoro {

class Tween : public Animated {
 public:
  enum class Style { Once, Loop, PingPong };

  float duration = 1;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  Style style = Style::Once;
  bool ignoresTimeScale = false;
  Callback onFinished;  // at either end

  Tween& With(Ease curve);
  Tween& After(float seconds);
  Tween& Then(Callback callback);
  // Sets the style and starts playing.
  Tween& Repeating(Style repeat = Style::PingPong);

  // These go on from where the tween stands.
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Shows the start value; a playing tween plays on from there.
  void ResetToBeginning();
  void Restart();
  void Stop() { playing = false; }
  bool IsPlaying() const { return playing; }

 private:
  friend Tween& TweenValue(Node&, float, std::function<void(float)>);
  friend void StopTweens(Node&);

  virtual void Apply(float t) = 0;
  void Play(bool forwards);
  void Animate(float seconds) override;
  bool WantsAnimation() const override;
  bool Passing() const override { return playing && style == Style::Once && delayLeft <= 0; }

  float progress = 0;
  float delayLeft = 0;
  bool forward = true;
  bool playing = false;
  bool passing = false;
};

// Moves one field of its object between two values.
template <class Value, Value Node::*field>
class FieldTween : public Tween {
 public:
  FieldTween() = default;
  FieldTween(Value from, Value to, float seconds) : from(from), to(to) { duration = seconds; }

  Value from{};
  Value to{};

 private:
  void Apply(float t) override { GetNode().*field = Lerp(from, to, t); }
};

using TweenPosition = FieldTween<Vec2, &Node::position>;
using TweenScale = FieldTween<Vec2, &Node::scale>;
using TweenRotation = FieldTween<float, &Node::rotation>;
using TweenAlpha = FieldTween<float, &Node::alpha>;

// Moves its object from one object to another, wherever those are. A missing end is where it first stood.
class TweenTransform : public Tween {
 public:
  Handle<Node> from;
  Handle<Node> to;

 private:
  void Apply(float t) override;

  std::optional<Vec2> home;
};

// Passing tweens start from the present value and remove themselves at their end.
Tween& MoveTo(Node& node, Vec2 localPosition, float seconds);
Tween& ScaleTo(Node& node, Vec2 scale, float seconds);
Tween& RotateTo(Node& node, float degrees, float seconds);
Tween& FadeTo(Node& node, float alpha, float seconds);
// At an even pace along a Catmull-Rom curve from where the object is through points in world units.
Tween& MoveAlong(Node& node, std::vector<Vec2> worldPoints, float seconds);
// Calls `apply` with the eased progress.
Tween& TweenValue(Node& owner, float seconds, std::function<void(float)> apply);
// Ends the object's passing tweens where they are, without their callbacks.
void StopTweens(Node& node);

}  // namespace palvoro
