// Turns what widgets draw in their own space into the frame's list of quads.
#pragma once

#include <span>

#include "engine/draw/draw_order.h"
#include "platform/graphics.h"

namespace palvoro {

class Picture;

class Painter {
 public:
  using TextureRef = std::shared_ptr<platform::Texture>;
  struct Corner {
    Vec2 position;
    Vec2 uv;
  };
  // Its `min` is the texture's top left.
  static constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

  Painter();

  // Sets the space, fade and clip of the calls that follow.
  void Begin(const Placement& place);
  platform::DrawList Finish() { return std::move(list); }
  size_t VertexCount() const { return list.vertices.size(); }

  // Lets a widget skip its work when nothing of it would be seen.
  bool Shows(const Rect& local) const;
  float PixelsPerUnit() const;
  // The nearest point to `local` that lies on the pixel grid.
  Vec2 Snapped(Vec2 local) const;

  void Quad(const TextureRef& texture, const std::array<Corner, 4>& corners, Color color,
            bool additive = false);
  void Box(const TextureRef& texture, const Rect& local, const Rect& uv, Color color);
  // A plain box that dims what was drawn before it. Once it spans the screen and hides most of what lies
  // beneath, the frame records where that begins.
  void Cover(const Rect& local, Color color);
  // A whole picture, centred on the origin of `space`.
  void Stamp(Picture& picture, const Transform& space, Color color, bool additive = false);

 private:
  platform::DrawList list;
  Rect screen;
  Transform worldToPixels;
  Transform toPixels;
  float alpha = 1;
  std::optional<Rect> clip;
};

}  // namespace palvoro
