// Weak references. Whatever keeps a scene object keeps a Handle, which reads as empty once the object is
// gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>

namespace palvoro {

// Thrown on using an empty handle or an absent manager. The engine reports it, drops the rest of that one
// callback and plays on; the tests treat the report as a failure.
struct MissingObject : std::logic_error {
  explicit MissingObject(const std::type_info& type);
};

// The base of everything that a Handle can refer to.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked();

 protected:
  // Empties every handle to this object now, ahead of its destructor.
  void Expire() { ++*generation; }

 private:
  template <class>
  friend class Handle;

  // Counters are recycled and never freed, so a stale handle can always read its own.
  uint64_t* generation;
};

// As cheap to copy as a pointer and trivially destructible, so a wait's condition may capture one.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Handle(U* target) : object(target) {
    if (!target) return;
    generation = static_cast<const Tracked*>(target)->generation;
    expected = *generation;
  }
  template <class U>
    requires std::is_base_of_v<T, U>
  Handle(U& target) : Handle(&target) {}
  template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>)
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return generation && *generation == expected ? object : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (T* alive = Get()) return *alive;
    throw MissingObject(typeid(T*));
  }

 private:
  T* object = nullptr;
  const uint64_t* generation = nullptr;
  uint64_t expected = 0;
};

}  // namespace palvoro
