/*
 * Turns a skeleton's JSON text into tables linked by index and keeps the result by name. Parse
 * reads bones, then slots, then skins and animations, since each step turns names into indices
 * that an earlier one recorded. A fault in the structure leaves Parse as an exception, which Load
 * catches to store an empty skeleton instead. FindAttachment serves the drawing side, choosing
 * between the figure's skin and the default one.
 */
#include "engine/anim/skeleton_data.h"

#include <nlohmann/json.hpp>

#include "engine/runtime.h"
#include "engine/scene/singleton.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"

namespace palvoro {
namespace {

using Json = nlohmann::json;
using Numbers = std::map<std::string, int>;

struct LoadedSkeletons {
  std::map<std::string, std::shared_ptr<const SkeletonData>> byName;
};

// The const operator[] may only be given a key that exists, hence the check. The stand-by object
// is static, so callers can hold the reference and loop over it, which yields nothing.
const Json& Optional(const Json& object, const char* key) {
  static const Json kNothing = Json::object();
  return object.contains(key) ? object[key] : kNothing;
}

std::string NameOrNone(const Json& name) { return name.is_string() ? name.get<std::string>() : ""; }

// Serves bones and attachments alike; what is left out means no offset, no turn and full size.
Skeleton::Pose ReadPose(const Json& json) {
  return {{json.value("x", 0.0f), json.value("y", 0.0f)},
          json.value("rotation", 0.0f),
          {json.value("scaleX", 1.0f), json.value("scaleY", 1.0f)}};
}

// A row is a time followed by its value: [0.5, 10, 20] becomes a Vec2 key of {10, 20} at 0.5. A
// row that is too short throws. Rows keep the file's order, and events must be in order of time,
// because Skeleton::Animate stops at the first one not yet due.
template <class Value>
Keys<Value> ReadKeys(const Json& rows) {
  Keys<Value> keys;
  for (const auto& row : rows) {
    auto& key = keys.emplace_back(Key<Value>{row.at(0), {}, Ease::InOutSine});
    if constexpr (std::is_same_v<Value, Vec2>) {
      key.value = {row.at(1).get<float>(), row.at(2).get<float>()};
    } else if constexpr (std::is_same_v<Value, float>) {
      key.value = row.at(1);
    } else {
      key.value = NameOrNone(row.at(1));
    }
  }
  return keys;
}

SkeletonData::Skin ReadSkin(const Json& json, const Numbers& slots) {
  SkeletonData::Skin skin;
  for (const auto& [slot, attachments] : json.items()) {
    for (const auto& [name, entry] : attachments.items()) {
      // The entry is made before the null check on purpose: a null stays in the skin as an
      // attachment without a picture, so FindAttachment returns it and the slot is hidden instead
      // of falling back on "default".
      auto& attachment = skin[{slots.at(slot), name}];
      if (entry.is_null()) continue;
      const std::string picture = entry.at("picture");
      const auto pose = ReadPose(entry);
      attachment = {FindPicture(picture), Transform::From(pose.position, pose.rotation, pose.scale)};
      // A missing picture is only reported; the rest of the skeleton still loads.
      if (!attachment.picture) ReportMissing("picture", picture);
    }
  }
  return skin;
}

SkeletonData::Animation ReadAnimation(const Json& json, const Numbers& bones, const Numbers& slots) {
  SkeletonData::Animation animation{json.at("duration")};
  // Skeleton::Animate takes the remainder by this duration when it loops, so zero must not get
  // through.
  if (!(animation.duration > 0)) throw std::invalid_argument("an animation has no length");
  for (const auto& [bone, track] : Optional(json, "bones").items())
    animation.bones.push_back({bones.at(bone), ReadKeys<Vec2>(Optional(track, "translate")),
                               ReadKeys<float>(Optional(track, "rotate")),
                               ReadKeys<Vec2>(Optional(track, "scale"))});
  // A slot without keys is left out, so Skeleton::Draw can count on at least one key in each list
  // it finds.
  for (const auto& [slot, keys] : Optional(json, "slots").items())
    if (!keys.empty()) animation.slots[slots.at(slot)] = ReadKeys<std::string>(keys);
  animation.events = ReadKeys<std::string>(Optional(json, "events"));
  return animation;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text) {
  const Json json = Json::parse(text);
  auto data = std::make_shared<SkeletonData>();
  Numbers bones, slots;
  for (const auto& bone : json.at("bones")) {
    const std::string parent = NameOrNone(Optional(bone, "parent"));
    // The parent is looked up among the bones read so far, so a child listed before its parent
    // throws. Skeleton::Draw relies on this order.
    data->bones.push_back({parent.empty() ? -1 : bones.at(parent), ReadPose(bone)});
    bones[bone.at("name")] = data->bones.size() - 1;
  }
  for (const auto& slot : json.at("slots")) {
    data->slots.push_back({bones.at(slot.at("bone")), NameOrNone(Optional(slot, "attachment"))});
    slots[slot.at("name")] = data->slots.size() - 1;
  }
  for (const auto& [name, skin] : json.at("skins").items()) data->skins[name] = ReadSkin(skin, slots);
  for (const auto& [name, animation] : json.at("animations").items())
    data->animations[name] = ReadAnimation(animation, bones, slots);
  return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& name) {
  // A reference into the map, so assigning to it below also fills the cache.
  auto& data = PerRun<LoadedSkeletons>().byName[name];
  if (data) return data;
  const auto file = Device().paths.assets / "skeletons" / (name + ".json");
  try {
    data = Parse(platform::ReadFile(file).value_or(""));
  } catch (const std::exception& error) {
    LogError(fmt::format("{} cannot be read: {}", file.string(), error.what()));
    ReportMissing("skeleton", name);
    // The empty skeleton is cached too, so later figures of this name get it without another read
    // or report.
    data = std::make_shared<SkeletonData>();
  }
  return data;
}

const SkeletonData::Attachment* SkeletonData::FindAttachment(const std::string& skin, int slot,
                                                             const std::string& name) const {
  for (const auto& wardrobe : {skins.find(skin), skins.find("default")}) {
    // An unknown skin is passed over, which leaves the default. The pointer returned below refers
    // into this object and lives no longer than it does.
    if (wardrobe == skins.end()) continue;
    if (const auto found = wardrobe->second.find({slot, name}); found != wardrobe->second.end())
      return &found->second;
  }
  return nullptr;
}

}  // namespace palvoro
