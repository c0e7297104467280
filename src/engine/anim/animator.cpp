/*
 * Runs a small state machine for each layer. Each frame Animate first follows the transitions,
 * then advances the playing layers, which poses their objects, fires the cues reached and goes on
 * to the clip's `next`. Starting a state always ends in Restart, and both it and Stop raise the
 * layer's run number. Cue handlers and posing may start or stop layers, so Advance and FireCues
 * compare that number before they go on with a layer.
 */
#include "engine/anim/animator.h"

#include "engine/base/guarded.h"

namespace palvoro {

Animator& Animator::Add(Clip clip, int layer) {
  const std::string name = clip.name;
  // A layer that is playing a replaced state keeps its old clip, which it shares, until it is
  // started again.
  states[name] = {std::make_shared<const Clip>(std::move(clip)), layer};
  return *this;
}

Animator& Animator::AddDefault(Clip clip, int layer) {
  layers[layer].defaultState = clip.name;
  Add(std::move(clip), layer);
  if (IsActiveAndEnabled()) OnEnable();
  return *this;
}

Animator& Animator::OnBool(std::string from, std::string parameter, bool value, std::string to) {
  transitions.push_back({std::move(from), std::move(parameter), std::move(to), value, false});
  return *this;
}

Animator& Animator::OnTrigger(std::string from, std::string trigger, std::string to) {
  transitions.push_back({std::move(from), std::move(trigger), std::move(to), true, true});
  return *this;
}

void Animator::Play(std::string_view state) {
  // An unknown state is passed on to Restart, which reports it.
  const auto found = states.find(state);
  if (found == states.end() || CurrentState(found->second.layer) != state) Restart(state);
}

void Animator::Replay(std::string_view state) {
  if (!IsPlaying(state)) Restart(state);
}

void Animator::Restart(std::string_view state) {
  const auto found = states.find(state);
  if (found == states.end()) return ReportMissing("clip", state);
  const auto clip = found->second.clip;
  Layer& layer = layers[found->second.layer];
  // Restarting the same clip needs no jump to its end, as its first pose follows at once.
  if (const auto cut = layer.clip; layer.playing && cut != clip) cut->Sample(cut->loops ? 0 : cut->length);
  layer = {layer.defaultState, clip, 0, 0, true, layer.run + 1};
  clip->Sample(0);
}

void Animator::Stop() {
  for (auto& [number, layer] : layers) layer = {layer.defaultState, nullptr, 0, 0, false, layer.run + 1};
}

void Animator::OnEnable() {
  // Idle means without a clip. A finished state still holds its clip, so the default does not
  // replace it; Stop clears the clip, so the default starts when the object is enabled again.
  for (auto& [number, layer] : layers)
    if (!layer.clip && !layer.defaultState.empty()) Restart(layer.defaultState);
}

bool Animator::IsPlaying() const {
  return std::ranges::any_of(layers, [](const auto& entry) { return entry.second.playing; });
}

bool Animator::Passing() const {
  return std::ranges::any_of(layers, [](const auto& entry) { return entry.second.moved; });
}

bool Animator::IsPlaying(std::string_view state) const {
  return std::ranges::any_of(
      layers, [&](const auto& entry) { return entry.second.playing && entry.second.clip->name == state; });
}

// The view points into the clip's own name, so it is good only while that clip lives.
std::string_view Animator::CurrentState(int layer) const {
  const auto found = layers.find(layer);
  if (found == layers.end() || !found->second.clip) return {};
  return found->second.clip->name;
}

float Animator::Length(std::string_view state) const {
  const auto found = states.find(state);
  return found == states.end() ? 0 : found->second.clip->length;
}

void Animator::SetBool(const std::string& parameter, bool value) {
  if (value) {
    raised.insert(parameter);
  } else {
    raised.erase(parameter);
  }
}

// Goes through the transitions in the order they were added, and one call may take several: with A
// to B listed before B to C, both can happen in one frame.
void Animator::FollowTransitions() {
  for (const auto& [from, parameter, to, value, isTrigger] : transitions) {
    const auto target = states.find(to);
    if (target == states.end() || GetBool(parameter) != value) continue;
    const auto current = CurrentState(target->second.layer);
    // With an empty `from`, a bool that stays raised must not restart its target every frame,
    // while a trigger may restart it. A finished state still counts as the current one.
    if (from.empty() ? current == to && !isTrigger : current != from) continue;
    // Used up by the first transition that takes it. Until one does, the trigger stays raised.
    if (isTrigger) raised.erase(parameter);
    Restart(to);
  }
}

void Animator::Animate(float seconds) {
  FollowTransitions();
  for (auto& [number, layer] : layers) {
    layer.moved = false;
    if (layer.playing) Advance(layer, seconds * speed);
  }
}

void Animator::Advance(Layer& layer, float seconds) {
  constexpr float kSlack = 1e-4f;
  const auto clip = layer.clip;
  const int run = layer.run;
  const float from = layer.time;
  layer.time += seconds;
  // A clip that ends passes while it changes something, from its first pose on; a loop is ambient.
  layer.moved = !clip->loops && (from <= 0 || clip->Changes(from, layer.time));
  // Each full round fires its remaining cues before the time wraps, so a long frame skips none:
  // 2.5 seconds into a 1-second loop gives two full rounds and leaves the time at 0.5.
  while (clip->loops && layer.time >= clip->length) {
    if (!FireCues(layer)) return;
    layer.time -= clip->length;
    layer.nextCue = 0;
  }
  // The slack absorbs rounding: 0.29995 of a 0.3-second clip counts as ended and is set to 0.3, so
  // that a cue at the very end fires too.
  const bool ends = !clip->loops && layer.time >= clip->length - kSlack;
  if (ends) layer.time = clip->length;
  // Cleared before posing and cues, so that a handler can already Replay this state.
  layer.playing = !ends;
  clip->Sample(layer.time);
  if (layer.run == run && FireCues(layer) && ends && !clip->next.empty()) Restart(clip->next);
}

// Returns false when a handler has started or stopped this layer.
bool Animator::FireCues(Layer& layer) {
  const auto clip = layer.clip;
  const int run = layer.run;
  // The index moves on before the handler runs, so a nested call cannot fire the same cue twice.
  while (layer.run == run && layer.nextCue < clip->cues.size() &&
         clip->cues[layer.nextCue].time <= layer.time) {
    const auto& cue = clip->cues[layer.nextCue++];
    Guarded(cue.action);
    if (cue.name.empty()) continue;
    for (Component* neighbour : GetNode().GetAll<Component>())
      Guarded([&] { neighbour->OnClipEvent(cue.name, cue.argument); });
  }
  return layer.run == run;
}

}  // namespace palvoro
