// A behaviour attached to a scene object. The engine calls it at the moments listed below, and it owns the
// routines and delayed calls that it starts.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/action.h"
#include "engine/base/handle.h"
#include "engine/scene/routine.h"

namespace palvoro {

class BoxCollider;
class Drawable;
class Node;
class Panel;

class Component : public Tracked {
 public:
  // Not yet available in the constructor.
  Node& GetNode() const { return *ownerNode; }
  // A component serves wherever its object is asked for.
  operator Node&() const { return *ownerNode; }
  // Shows or hides the whole object.
  void SetActive(bool active);

  bool Enabled() const { return status.enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return status.running; }
  // Takes this component off its object at the end of the frame.
  void RemoveComponent();

  // Runs the routine at once up to its first wait. It stops with this component, and when the object is still
  // inactive at the routine's next turn.
  RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  // Delayed calls count game time and go on while the object is inactive. One made of an ACTION bears the
  // operation's name.
  void Invoke(float delay, Callback call, std::string_view name = {});
  void Invoke(float delay, const Action& action) { Invoke(delay, Callback(action), action.Name()); }
  void InvokeRepeating(float delay, float interval, const Action& action);
  void CancelInvoke(std::string_view name);
  void CancelAllInvokes();
  bool IsInvoking(std::string_view name) const;

  // Once, when the object is first active, after its template has bound every field. Children come before
  // their parent, and an object's components in the order they were added.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Before this component's first frame.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  // Only after an OnCreate. Every object that goes in the same frame can still be reached.
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}
  // From Node::Broadcast.
  virtual void OnMessage(std::string_view /*message*/) {}
  // From a clip that an Animator on the same object plays.
  virtual void OnClipEvent(const std::string& /*name*/, const std::string& /*argument*/) {}

 private:
  friend class DrawOrder;
  friend class Node;
  friend class World;

  // Every frame while active and enabled. A component that does not override it is asked only once.
  virtual void OnFrame() { status.wantsFrames = false; }
  // Gives a cloned object its copy of this component. Only what is drawn has one.
  virtual void CopyTo(Node& /*clone*/) const {}
  // The walk of every frame asks these, where casts would be too slow.
  virtual Panel* AsPanel() { return nullptr; }
  virtual Drawable* AsDrawable() { return nullptr; }
  virtual BoxCollider* AsCollider() { return nullptr; }

  void Refresh();

  Node* ownerNode = nullptr;
  struct Status {
    Status() = default;
    Status(const Status& other) : enabled(other.enabled) {}

    bool enabled = true;
    bool created = false;
    bool running = false;
    bool wantsFrames = true;
    bool destroyed = false;
  } status;
};

// A component that moves in the frame's animation step, after routines and before drawing.
class Animated : public Component {
 protected:
  Animated();

 private:
  friend class World;
  virtual void Animate(float seconds) = 0;
  virtual bool WantsAnimation() const { return IsActiveAndEnabled(); }
  // Whether what it plays now comes to an end, as a transition does. A loop that goes on for ever is
  // ambient, and may be drawn at a lower rate while nothing else moves.
  virtual bool Passing() const { return false; }

  // Drawn only beneath a dimming, when the last picture was drawn.
  bool beneathCover = false;
};

}  // namespace palvoro
