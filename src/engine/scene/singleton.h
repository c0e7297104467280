// State that exists once in a run of the game. It lives in the engine, not in statics, so that a test can
// start the game again in the same process and find nothing left over.
#pragma once

#include <memory>

#include "engine/base/handle.h"

namespace palvoro {

namespace detail {
size_t NewRunSlot();
std::shared_ptr<void>& RunSlot(size_t index);
}  // namespace detail

// The run's one T, made on first use.
template <class T>
T& PerRun() {
  static const size_t index = detail::NewRunSlot();
  auto& slot = detail::RunSlot(index);
  if (!slot) slot = std::shared_ptr<T>(new T());
  return *static_cast<T*>(slot.get());
}

// Gives a component `Instance()`: class Radio : public Component, public Singleton<Radio>.
// The first one made is the instance for as long as it lives, unless another calls BecomeInstance.
template <class T>
class Singleton {
 public:
  static bool Exists() { return PerRun<Slot>().holder != nullptr; }
  static T& Instance() {
    if (!Exists()) throw MissingObject(typeid(T*));
    return static_cast<T&>(*PerRun<Slot>().holder);
  }

 protected:
  Singleton() {
    if (!Exists()) BecomeInstance();
  }
  ~Singleton() { ResignInstance(); }

  bool IsInstance() const { return PerRun<Slot>().holder == this; }
  void BecomeInstance() { PerRun<Slot>().holder = this; }
  void ResignInstance() {
    if (IsInstance()) PerRun<Slot>().holder = nullptr;
  }

 private:
  struct Slot {
    Singleton* holder = nullptr;
  };
};

}  // namespace palvoro
