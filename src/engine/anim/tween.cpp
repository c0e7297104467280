/*
 * Runs tweens and starts the passing ones. Animate turns seconds into a progress from 0 to 1,
 * eases it and hands it to Apply, which each kind of tween supplies. TweenValue wraps a plain
 * function as such a kind, and MoveTo, ScaleTo, RotateTo, FadeTo and MoveAlong all come down to
 * it. The new tween is a component of the node it changes and already plays when it is returned,
 * so With, After and Then adjust a running tween.
 */
#include "engine/anim/tween.h"

#include "engine/runtime.h"

namespace palvoro {
namespace {

class FunctionTween : public Tween {
 public:
  explicit FunctionTween(std::function<void(float)> apply) : apply(std::move(apply)) {}

 private:
  void Apply(float t) override { apply(t); }

  std::function<void(float)> apply;
};

// A Catmull-Rom curve as short straight pieces, so that it can be walked by distance.
class Path {
 public:
  // Needs at least one point. The two lists run in parallel: `distances[i]` is the length walked
  // from the start to `samples[i]`.
  explicit Path(const std::vector<Vec2>& points) : samples{points.front()}, distances{0} {
    constexpr int kSamplesPerSegment = 10;
    const int last = std::ssize(points) - 1;
    for (int i = 0; i < last; ++i) {
      const Vec2 b = points[i], c = points[i + 1];
      // The first and last segments lack an outer neighbour, so one is made by mirroring: for b =
      // (0, 0) and c = (10, 0), a is (-10, 0).
      const Vec2 a = i > 0 ? points[i - 1] : b * 2 - c, d = i + 1 < last ? points[i + 2] : c * 2 - b;
      for (int step = 1; step <= kSamplesPerSegment; ++step) {
        const float t = static_cast<float>(step) / kSamplesPerSegment;
        // At t = 1 the outer bracket adds up to 2(c - b), so each segment ends on its point c.
        const Vec2 point =
            b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + (b * 3 - a - c * 3 + d) * t) * t) * (t / 2);
        distances.push_back(distances.back() + (point - samples.back()).Length());
        samples.push_back(point);
      }
    }
  }

  Vec2 At(float share) const {
    const float distance = share * distances.back();
    // Finds the first sample beyond the distance. With distances 0, 10 and 30, a share of 0.5 is
    // 15, a quarter of the way from the second sample to the third. As the next distance is
    // strictly greater, the division below is never by zero, even where points coincide. Shares
    // below 0 or from 1 upwards give the ends.
    const size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
    if (next == 0) return samples.front();
    if (next == samples.size()) return samples.back();
    return Lerp(samples[next - 1], samples[next],
                (distance - distances[next - 1]) / (distances[next] - distances[next - 1]));
  }

 private:
  std::vector<Vec2> samples;
  std::vector<float> distances;
};

// The start value is read when the tween first moves, which is after its delay.
template <class Value>
Tween& TweenField(Node& node, Value Node::*field, Value to, float seconds) {
  return TweenValue(node, seconds, [&node, field, to, from = std::optional<Value>()](float t) mutable {
    if (!from) from = node.*field;
    // The end value is set as it is, free of rounding from Lerp.
    node.*field = t == 1 ? to : Lerp(*from, to, t);
  });
}

}  // namespace

Tween& Tween::With(Ease curve) {
  ease = curve;
  return *this;
}

Tween& Tween::After(float seconds) {
  // Sets `delayLeft` as well, because a tween from TweenValue is already playing and Play will not
  // copy the delay again.
  delay = delayLeft = seconds;
  return *this;
}

Tween& Tween::Then(Callback callback) {
  onFinished = std::move(callback);
  return *this;
}

Tween& Tween::Repeating(Style repeat) {
  style = repeat;
  PlayForward();
  return *this;
}

void Tween::Play(bool forwards) {
  // Turning a playing tween round does not make it wait again. Progress is left alone, so one that
  // stands at its end needs Restart to run the whole way.
  if (!playing) delayLeft = delay;
  forward = forwards;
  playing = true;
}

void Tween::ResetToBeginning() {
  progress = 0;
  delayLeft = delay;
  Apply(0);
}

void Tween::Restart() {
  ResetToBeginning();
  PlayForward();
}

bool Tween::WantsAnimation() const {
  return playing && Enabled() && (style == Style::Once || GetNode().ActiveInHierarchy());
}

void Tween::Animate(float seconds) {
  // Summed fractions may land just short of the end; the slack saves an extra frame.
  constexpr float kSlack = 1e-4f;
  if (ignoresTimeScale) seconds = Time::UnscaledDelta();
  // Only what the delay leaves of the frame moves the tween: with 0.1 left of the delay, a frame
  // of 0.25 counts as 0.15.
  const float waited = std::min(seconds, delayLeft);
  delayLeft -= waited;
  if (delayLeft > 0) return;

  progress += (forward ? 1 : -1) * (duration > 0 ? (seconds - waited) / duration : 1);
  const bool atEnd = forward ? progress >= 1 - kSlack : progress <= kSlack;
  if (atEnd && style == Style::Loop) {
    // Keeps the surplus in both directions: 1.25 becomes 0.25, and -0.25 becomes 0.75.
    progress -= std::floor(progress);
  } else if (atEnd) {
    progress = forward ? 1 : 0;
    if (style == Style::PingPong) forward = !forward;
  }
  Apply(Eased(ease, progress));
  if (!atEnd || style != Style::Once) return;
  // Cleared before the callback, so that the callback may play this tween again.
  playing = false;
  if (passing) RemoveComponent();
  Call(onFinished);
}

void TweenTransform::Apply(float t) {
  // The first call comes before this tween has moved the object, so `home` is its original place.
  // The ends are read anew on each call, so moving targets are followed.
  if (!home) home = GetNode().WorldPosition();
  GetNode().SetWorldPosition(Lerp(from ? from->WorldPosition() : *home, to ? to->WorldPosition() : *home, t));
}

Tween& TweenValue(Node& owner, float seconds, std::function<void(float)> apply) {
  Tween& tween = owner.Add<FunctionTween>(std::move(apply));
  tween.duration = seconds;
  tween.passing = true;
  tween.PlayForward();
  return tween;
}

Tween& MoveTo(Node& node, Vec2 localPosition, float seconds) {
  return TweenField(node, &Node::position, localPosition, seconds);
}

Tween& ScaleTo(Node& node, Vec2 scale, float seconds) {
  return TweenField(node, &Node::scale, scale, seconds);
}

Tween& RotateTo(Node& node, float degrees, float seconds) {
  return TweenField(node, &Node::rotation, degrees, seconds);
}

Tween& FadeTo(Node& node, float alpha, float seconds) {
  return TweenField(node, &Node::alpha, alpha, seconds);
}

Tween& MoveAlong(Node& node, std::vector<Vec2> worldPoints, float seconds) {
  // The path starts where the object is at this call, even if a delay follows, whereas MoveTo
  // reads its start after the delay.
  worldPoints.insert(worldPoints.begin(), node.WorldPosition());
  return TweenValue(node, seconds,
                    [&node, path = Path(worldPoints)](float t) { node.SetWorldPosition(path.At(t)); });
}

void StopTweens(Node& node) {
  for (Tween* tween : node.GetAll<Tween>()) {
    // Tweens that belong to the object as lasting components keep playing.
    if (!tween->passing) continue;
    tween->Stop();
    tween->RemoveComponent();
  }
}

}  // namespace palvoro
