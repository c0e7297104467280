// Routines: coroutines that wait across frames.
//
//   Routine Lamp::Blink(int times) {
//     for (int i = 0; i < times; ++i) { Toggle(); co_await Seconds(0.5f); }
//   }
//   StartRoutine(Blink(3));
//
// `co_await` another Routine, or a Task<T> for its result, to run it in place. Take arguments by value, never
// make a capturing lambda a routine, and start a member routine on its own component, which it then cannot
// outlive. g++ 12 destroys lambda and aggregate temporaries inside a `co_await` expression twice: name them
// first.
// It also miscompiles a `co_await` in the condition of an `if`, `while` or `switch`: name its result first.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/base/handle.h"

namespace palvoro {

namespace detail {
struct PromiseBase {
  // Hands control back to the routine that awaits this one, if any.
  struct Return {
    bool await_ready() noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
      return finished.promise().caller;
    }
    void await_resume() noexcept {}
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  Return final_suspend() noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }

  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr error;
};

template <class T>
struct Promise : PromiseBase {
  void return_value(T result) { value = std::move(result); }
  std::optional<T> value;
};

template <>
struct Promise<void> : PromiseBase {
  void return_void() {}
};
}  // namespace detail

template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::Promise<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Task() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    frame.promise().caller = caller;
    return frame;
  }
  T await_resume() {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
    if constexpr (!std::is_void_v<T>) return std::move(*frame.promise().value);
  }

 private:
  friend class Scheduler;
  explicit Task(std::coroutine_handle<promise_type> frame) : frame(frame) {}

  std::coroutine_handle<promise_type> frame;
};

using Routine = Task<void>;

// Refers to a started routine.
class RoutineHandle {
 public:
  bool Running() const;
  // A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  friend class Scheduler;
  Handle<Tracked> fiber;
};

// What a routine waits for. Every wait but EndOfFrame lasts at least until the next frame.
struct Wait {
  enum class Kind { Frame, EndOfFrame, Seconds, RealSeconds };

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiter) const;
  void await_resume() const {}

  Kind kind;
  float seconds = 0;
};

inline Wait NextFrame() { return {Wait::Kind::Frame}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }

namespace detail {
void SuspendUntil(std::coroutine_handle<> waiter, std::function<bool()> condition);

template <class Condition>
struct ConditionWait {
  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiter) const { SuspendUntil(waiter, condition); }
  void await_resume() const {}

  Condition condition;
};
}  // namespace detail

template <class Condition>
detail::ConditionWait<Condition> Until(Condition condition) {
  static_assert(std::is_trivially_destructible_v<Condition>,
                "g++ 12 would destroy this lambda twice: capture by reference, or only pointers and handles");
  return {condition};
}

inline auto Finished(RoutineHandle routine) {
  return Until([routine] { return !routine.Running(); });
}

// Waits for a request, which is anything with Done(). The routine must keep it in a variable meanwhile.
template <class Request>
auto Finished(const std::shared_ptr<Request>& request) {
  return Until([pending = request.get()] { return !pending || pending->Done(); });
}
template <class Request>
void Finished(std::shared_ptr<Request>&&) = delete;

}  // namespace palvoro
