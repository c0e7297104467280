// The curves that motion follows from 0 to 1.
#pragma once

namespace palvoro {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutSine,
  InBack,
  OutBack,
  OutBounce,
  OutElastic,
};

float Eased(Ease ease, float t);

}  // namespace palvoro
