/*
 * Plays queued animations on a jointed figure and draws the result. Animate moves the clock, fires
 * due events and chooses what follows at the end of a round, while Begin is the one place where
 * the current animation changes. CurrentPose works the local poses out afresh from the clock, and
 * Draw chains them from parent to child. Listeners run in the middle of Animate and may start
 * another animation, so `run` tells it whether its state has been replaced.
 */
#include "engine/anim/skeleton.h"

#include "engine/anim/skeleton_data.h"
#include "engine/draw/painter.h"
#include "platform/log.h"

namespace palvoro {
namespace {

constexpr float kBlendSeconds = 0.15f;

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data(std::move(data)) {}

Skeleton::Skeleton(const std::string& name, const std::string& skin) : Skeleton(SkeletonData::Load(name)) {
  if (!skin.empty()) SetSkin(skin);
}

void Skeleton::SetSkin(const std::string& name) {
  if (!data->skins.contains(name)) return ReportMissing("skin", name);
  skin = name;
}

bool Skeleton::Knows(const std::string& animation) const {
  if (!data->animations.contains(animation)) ReportMissing("clip", animation);
  return data->animations.contains(animation);
}

void Skeleton::SetAnimation(const std::string& name, bool loop) {
  if (!Knows(name)) return;
  queue.clear();
  Begin({name, loop});
}

// A looping animation never sets `finished`, so a new entry waits in the queue until the present
// round ends.
void Skeleton::AddAnimation(const std::string& name, bool loop) {
  if (!Knows(name)) return;
  if (current.name.empty() || finished) return Begin({name, loop});
  queue.push_back({name, loop});
}

void Skeleton::Begin(Entry entry) {
  // Must come before `current` and `time` change, since CurrentPose reads both. It includes a
  // blend still under way, so interrupting one causes no jump.
  blendFrom = CurrentPose();
  blendLeft = current.name.empty() ? 0 : kBlendSeconds;
  current = std::move(entry);
  time = 0;
  nextEvent = 0;
  finished = false;
  ++run;
}

void Skeleton::Animate(float seconds) {
  if (current.name.empty() || finished) return;
  const auto& animation = data->animations.at(current.name);
  const int thisRun = run;  // a listener may start another animation
  time += seconds * timeScale;
  blendLeft = std::max(0.0f, blendLeft - seconds * timeScale);
  // The index moves on before the listener is called, and `run` is checked first, because Begin
  // resets `nextEvent` for the new animation.
  while (run == thisRun && nextEvent < animation.events.size() && animation.events[nextEvent].time <= time) {
    const std::string& event = animation.events[nextEvent++].value;
    if (const auto listener = onEvent) listener(event);
  }
  if (run != thisRun || time < animation.duration) return;

  // Also called at the end of each round of a looping animation. The listener is a copy, so it may
  // replace `onComplete` while it runs.
  if (const auto listener = onComplete) listener(std::string(current.name));
  if (run != thisRun) return;
  if (!queue.empty()) {
    Begin(queue.front());
    queue.pop_front();
  } else if (current.loop) {
    // Carries the surplus into the next round: with a duration of 1, a time of 1.05 becomes 0.05.
    // Events up to there fire on the next call.
    time = std::fmod(time, animation.duration);
    nextEvent = 0;
  } else {
    finished = true;
  }
}

// Keys are offsets from the setup pose: a setup rotation of 30 with a key of 10 gives 40, while
// scales multiply.
std::vector<Skeleton::Pose> Skeleton::CurrentPose() const {
  std::vector<Pose> poses;
  for (const auto& bone : data->bones) poses.push_back(bone.setup);
  if (current.name.empty()) return poses;
  for (const auto& [bone, translate, rotate, scale] : data->animations.at(current.name).bones) {
    if (!translate.empty()) poses[bone].position += Interpolated(translate, time);
    if (!rotate.empty()) poses[bone].rotation += Interpolated(rotate, time);
    if (!scale.empty()) poses[bone].scale = poses[bone].scale * Interpolated(scale, time);
  }
  if (blendLeft <= 0) return poses;
  // The share of the old pose, from 1 at the start down to 0; with 0.075 seconds left it is 0.5.
  const float old = blendLeft / kBlendSeconds;
  for (size_t i = 0; i < poses.size(); ++i)
    poses[i] = {Lerp(poses[i].position, blendFrom[i].position, old),
                Lerp(poses[i].rotation, blendFrom[i].rotation, old),
                Lerp(poses[i].scale, blendFrom[i].scale, old)};
  return poses;
}

void Skeleton::Draw(Painter& painter) {
  std::vector<Transform> spaces;
  for (const Pose& pose : CurrentPose()) {
    // The number of spaces made so far is this bone's index. Parents come earlier in the list, so
    // theirs is ready.
    const int parent = data->bones[spaces.size()].parent;
    const Transform local = Transform::From(pose.position, pose.rotation, pose.scale);
    spaces.push_back(parent < 0 ? local : spaces[parent] * local);
  }
  const auto* animation = current.name.empty() ? nullptr : &data->animations.at(current.name);
  for (int slot = 0; slot < std::ssize(data->slots); ++slot) {
    const std::string* shown = &data->slots[slot].attachment;
    // Until its first key is due, a slot keeps its own attachment.
    if (animation && animation->slots.contains(slot))
      if (const auto key = KeyAt(animation->slots.at(slot), time); key->time <= time) shown = &key->value;
    if (const auto* attachment = data->FindAttachment(skin, slot, *shown); attachment && attachment->picture)
      painter.Stamp(*attachment->picture, spaces[data->slots[slot].bone] * attachment->placement, color);
  }
}

}  // namespace palvoro
