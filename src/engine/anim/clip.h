// A clip: keyframes on objects, and events. It is written where its objects are built:
//
//   Clip("appear", 0.3f)
//       .Scale(card, {{0, 0.8f}, {0.3f, 1, Ease::OutBack}})
//       .Alpha(card, {{0, 0}, {0.1f, 1}})
//       .Event(0.3f, "OnCallback")
#pragma once

#include "engine/anim/keys.h"
#include "engine/scene/node.h"

namespace palvoro {

class Sprite;

class Clip {
 public:
  Clip() = default;
  Clip(std::string name, float length) : name(std::move(name)), length(length) {}

  Clip& Position(Node& node, Keys<Vec2> keys);
  // Like Position, counted from where the object stands now.
  Clip& Offset(Node& node, Keys<Vec2> keys);
  Clip& Scale(Node& node, Keys<float> keys);
  Clip& ScaleXY(Node& node, Keys<Vec2> keys);
  Clip& Rotation(Node& node, Keys<float> keys);
  Clip& Alpha(Node& node, Keys<float> keys);
  // These two jump from key to key.
  Clip& Active(Node& node, Keys<bool> keys);
  Clip& Pictures(Sprite& sprite, Keys<std::string> keys);
  // Goes to OnClipEvent of the components beside the animator, even when a long frame jumps past it.
  Clip& Event(float time, std::string eventName, std::string argument = {});
  Clip& Event(float time, Action action);
  Clip& Looping();
  // The state that follows when this one ends.
  Clip& Then(std::string state);

  // A default-made clip stands for none.
  explicit operator bool() const { return !name.empty(); }
  // Poses the objects; no event fires.
  void Sample(float time) const;
  // Whether some object takes another pose somewhere from the one time to the other.
  bool Changes(float from, float to) const;

  std::string name;
  float length = 0;

 private:
  friend class Animator;

  struct Cue {
    float time;
    std::string name;
    std::string argument;
    Action action;
  };

  // Between these times the clip changes something; a jump from key to key has both at its time.
  struct Span {
    float from, to;
  };

  template <class Value>
  Clip& Drive(Node& node, Value Node::*field, Keys<Value> keys);
  template <class Value>
  void NoteChanges(const Keys<Value>& keys, bool jumps);
  Clip& AddCue(Cue cue);

  std::vector<std::function<void(float time)>> tracks;
  std::vector<Cue> cues;
  std::vector<Span> changes;
  bool loops = false;
  std::string next;
};

}  // namespace palvoro
