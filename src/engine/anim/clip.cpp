/*
 * Builds clips from tracks, which are closures that pose one object for a given time, and from
 * cues sorted by time. Most builder calls add a track and note from the same keys when it changes
 * something. Sample runs the tracks, Changes searches the noted spans, and Animator fires the
 * cues. Tracks hold their objects by handle and pass over one that is gone.
 */
#include "engine/anim/clip.h"

#include "engine/ui/sprite.h"

namespace palvoro {

template <class Value>
void Clip::NoteChanges(const Keys<Value>& keys, bool jumps) {
  // Equal neighbours leave no span: an alpha of 0 at 0, 1 at 0.1 and 1 at 0.3 notes only 0 to 0.1.
  // A jump at 0.2 is noted as 0.2 to 0.2.
  for (size_t i = 1; i < keys.size(); ++i)
    if (!(keys[i].value == keys[i - 1].value))
      changes.push_back({jumps ? keys[i].time : keys[i - 1].time, keys[i].time});
}

bool Clip::Changes(float from, float to) const {
  return std::ranges::any_of(changes, [&](const Span& span) { return span.from <= to && span.to >= from; });
}

template <class Value>
Clip& Clip::Drive(Node& node, Value Node::*field, Keys<Value> keys) {
  // Has to come before the keys are moved into the track.
  NoteChanges(keys, false);
  tracks.push_back([target = Handle<Node>(node), field, keys = std::move(keys)](float time) {
    if (target) (*target).*field = Interpolated(keys, time);
  });
  return *this;
}

Clip& Clip::Position(Node& node, Keys<Vec2> keys) { return Drive(node, &Node::position, std::move(keys)); }
Clip& Clip::ScaleXY(Node& node, Keys<Vec2> keys) { return Drive(node, &Node::scale, std::move(keys)); }
Clip& Clip::Rotation(Node& node, Keys<float> keys) { return Drive(node, &Node::rotation, std::move(keys)); }
Clip& Clip::Alpha(Node& node, Keys<float> keys) { return Drive(node, &Node::alpha, std::move(keys)); }

Clip& Clip::Offset(Node& node, Keys<Vec2> keys) {
  // The position is read once, while building: at (10, 0), a key of (0, 5) becomes (10, 5) for
  // good.
  for (auto& key : keys) key.value += node.position;
  return Position(node, std::move(keys));
}

Clip& Clip::Scale(Node& node, Keys<float> keys) {
  Keys<Vec2> both;
  for (const auto& [time, scale, ease] : keys) both.push_back({time, {scale, scale}, ease});
  return ScaleXY(node, std::move(both));
}

Clip& Clip::Active(Node& node, Keys<bool> keys) {
  NoteChanges(keys, true);
  tracks.push_back([target = Handle<Node>(node), keys = std::move(keys)](float time) {
    if (target) target->SetActive(KeyAt(keys, time)->value);
  });
  return *this;
}

Clip& Clip::Pictures(Sprite& sprite, Keys<std::string> keys) {
  NoteChanges(keys, true);
  tracks.push_back([target = Handle<Sprite>(sprite), keys = std::move(keys)](float time) {
    if (target) target->SetPicture(KeyAt(keys, time)->value);
  });
  return *this;
}

Clip& Clip::AddCue(Cue cue) {
  // Playback stops at the clip's length, so a later cue would not be reached.
  cue.time = std::min(cue.time, length);
  // The animator walks the cues by index and needs them sorted; those at equal times keep the
  // order they were added in.
  cues.insert(std::ranges::upper_bound(cues, cue.time, {}, &Cue::time), std::move(cue));
  return *this;
}

Clip& Clip::Event(float time, std::string eventName, std::string argument) {
  return AddCue({time, std::move(eventName), std::move(argument)});
}

Clip& Clip::Event(float time, Action action) { return AddCue({time, {}, {}, std::move(action)}); }

Clip& Clip::Looping() {
  // A looping clip of length 0 would keep Advance wrapping its time forever.
  loops = length > 0;
  return *this;
}

Clip& Clip::Then(std::string state) {
  next = std::move(state);
  return *this;
}

void Clip::Sample(float time) const {
  for (const auto& track : tracks) track(time);
}

}  // namespace palvoro
