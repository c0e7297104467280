// A callback made of a target and one of its operations: ACTION(*this, OnClickBack), ACTION(shop, OpenTab,
// 2). It does nothing once the target is gone, and two are equal when target and operation are, so it can be
// taken off a list again. It converts to a Callback.
#pragma once

#include <functional>
#include <string_view>

#include "engine/base/handle.h"

#define ACTION(target, operation, ...) \
  ::palvoro::Action::Of(target, #operation, [=](auto& self) { self.operation(__VA_ARGS__); })

namespace palvoro {

using Callback = std::function<void()>;

class Action {
 public:
  Action() = default;
  // `name` must be a literal.
  Action(Handle<Tracked> target, std::string_view name, Callback run)
      : target(target), name(name), run(std::move(run)) {}

  template <class Target, class Call>
  static Action Of(Target&& target, std::string_view name, Call call) {
    if constexpr (std::is_base_of_v<Tracked, std::remove_cvref_t<Target>>) {
      return Action(target, name, [object = &target, call] { call(*object); });
    } else {
      return Of(*target, name, call);
    }
  }

  // Runs a copy, so the operation may replace or remove the action that called it.
  void operator()() const {
    if (*this) Callback{run}();
  }
  explicit operator bool() const { return target && run; }
  bool operator==(const Action& other) const {
    return target.Get() == other.target.Get() && name == other.name;
  }

  std::string_view Name() const { return name; }
  Tracked* Target() const { return target; }

 private:
  Handle<Tracked> target;
  std::string_view name;
  Callback run;
};

// Runs a callback if there is one. It is taken by value, so it may replace itself.
inline void Call(Callback callback) {
  if (callback) callback();
}

}  // namespace palvoro
