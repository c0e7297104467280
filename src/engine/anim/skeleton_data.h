// A skeleton as its file describes it: bones, slots, skins and animations. Shared by every figure of its
// kind.
#pragma once

#include <map>

#include "engine/anim/keys.h"
#include "engine/anim/skeleton.h"
#include "engine/draw/picture.h"

namespace palvoro {

struct SkeletonData {
  struct Bone {
    int parent;  // an earlier bone, or -1
    Skeleton::Pose setup;
  };
  struct Slot {
    int bone;
    std::string attachment;
  };
  struct Attachment {
    PictureRef picture;  // none hides the slot
    Transform placement;
  };
  // By slot and attachment name.
  using Skin = std::map<std::pair<int, std::string>, Attachment>;

  // Keys count from the setup pose.
  struct BoneTrack {
    int bone;
    Keys<Vec2> translate;
    Keys<float> rotate;
    Keys<Vec2> scale;
  };
  struct Animation {
    float duration;
    std::vector<BoneTrack> bones;
    std::map<int, Keys<std::string>> slots;
    Keys<std::string> events;
  };

  // Throws std::exception for a text that is no skeleton.
  static std::shared_ptr<const SkeletonData> Parse(std::string_view json);
  // Empty, and reported, when the file is missing or damaged.
  static std::shared_ptr<const SkeletonData> Load(const std::string& name);

  // A skin falls back on "default".
  const Attachment* FindAttachment(const std::string& skin, int slot, const std::string& name) const;

  std::vector<Bone> bones;
  std::vector<Slot> slots;  // back to front
  std::map<std::string, Skin> skins;
  std::map<std::string, Animation> animations;
};

}  // namespace palvoro
