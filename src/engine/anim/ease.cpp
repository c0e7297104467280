/*
 * Maps a share of time to a share of the way. Eased settles both ends itself, and the curves
 * between them are powers, a sine or the helpers here. An Out curve is its In curve turned round,
 * 1 - f(1 - t). The Back and Elastic curves leave the range 0 to 1 on their way.
 */
#include "engine/anim/ease.h"

#include <cmath>
#include <numbers>

namespace palvoro {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Falls to about -0.1 near t = 0.42 before it rises to 1.
float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three ever smaller hops, each a parabola.
float Bounce(float t) {
  const float x = t * 2.75f;
  const auto hop = [x](float middle, float top) { return (x - middle) * (x - middle) + top; };
  // Neighbouring pieces meet at 1: at x = 2, both 0.25 + 0.75 and 0.0625 + 0.9375 give it.
  return x < 1 ? x * x : x < 2 ? hop(1.5f, 0.75f) : x < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

float InOut(float t, int power) {
  return t < 0.5f ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
  // Keeps the ends exact: OutElastic's formula would give about 1.0005 at t = 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - std::pow(1 - t, 2);
    case Ease::InOutQuad: return InOut(t, 2);
    case Ease::InCubic: return std::pow(t, 3);
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3);
    case Ease::InOutCubic: return InOut(t, 3);
    case Ease::InQuart: return std::pow(t, 4);
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4);
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return 1 - Back(1 - t);
    case Ease::OutBounce: return Bounce(t);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * kPi * 20 / 3);
  }
  return t;
}

}  // namespace palvoro
