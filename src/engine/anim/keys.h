// Keyframes: values at times, in rising order. Before the first key and after the last their values hold.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/anim/ease.h"
#include "platform/geometry.h"

namespace palvoro {

template <class Value>
struct Key {
  float time;
  Value value;
  Ease ease = Ease::InOutQuad;  // of the way to this key
};
template <class Value>
using Keys = std::vector<Key<Value>>;

// The last key at or before `time`, or else the first. There must be one.
template <class Value>
auto KeyAt(const Keys<Value>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key<Value>::time);
  return next == keys.begin() ? next : next - 1;
}

template <class Value>
Value Interpolated(const Keys<Value>& keys, float time) {
  const auto key = KeyAt(keys, time), next = key + 1;
  if (next == keys.end() || time <= key->time) return key->value;
  return Lerp(key->value, next->value, Eased(next->ease, (time - key->time) / (next->time - key->time)));
}

}  // namespace palvoro
