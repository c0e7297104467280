// Plays clips as named states, one at a time on each of its independent layers.
//
// A state shows its first pose the moment it starts. One that is cut short first jumps to its last pose (a
// looping one to its first) without its events, so nothing is left half-way. Hiding the object ends every
// state.
#pragma once

#include <map>
#include <set>

#include "engine/anim/clip.h"

namespace palvoro {

class Animator : public Animated {
 public:
  // Replaces a state of the same name.
  Animator& Add(Clip clip, int layer = 0);
  // Also plays it whenever the object becomes active with that layer idle.
  Animator& AddDefault(Clip clip, int layer = 0);
  // Transitions. An empty `from` is any other state of the layer that `to` is on.
  Animator& OnBool(std::string from, std::string parameter, bool value, std::string to);
  Animator& OnTrigger(std::string from, std::string trigger, std::string to);

  // Does nothing if this is its layer's current state, even a finished one. An unknown state is reported.
  void Play(std::string_view state);
  // From its start, whatever is playing.
  void Restart(std::string_view state);
  // From its start, unless it is still playing.
  void Replay(std::string_view state);
  // Leaves every layer as it stands.
  void Stop();

  bool Has(std::string_view state) const { return states.contains(state); }
  bool IsPlaying() const;
  bool IsPlaying(std::string_view state) const;
  std::string_view CurrentState(int layer = 0) const;
  float Length(std::string_view state) const;

  void SetBool(const std::string& parameter, bool value);
  bool GetBool(const std::string& parameter) const { return raised.contains(parameter); }
  void SetTrigger(const std::string& trigger) { SetBool(trigger, true); }

  float speed = 1;

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  struct State {
    std::shared_ptr<const Clip> clip;
    int layer;
  };
  struct Layer {
    std::string defaultState;
    std::shared_ptr<const Clip> clip;
    float time = 0;
    size_t nextCue = 0;
    bool playing = false;
    int run = 0;         // changes whenever the layer is started or stopped, which an event's handler may do
    bool moved = false;  // in the last frame
  };
  struct Transition {
    std::string from, parameter, to;
    bool value;
    bool isTrigger;
  };

  void Animate(float seconds) override;
  bool Passing() const override;
  void Advance(Layer& layer, float seconds);
  bool FireCues(Layer& layer);
  void FollowTransitions();

  std::map<std::string, State, std::less<>> states;
  std::map<int, Layer> layers;
  std::vector<Transition> transitions;
  std::set<std::string> raised;
};

}  // namespace palvoro
