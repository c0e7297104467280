/*
 * Draws a picture into a widget's box as patches, each pairing a rectangle with the part of the
 * texture it shows. Draw picks the path: a picture with a border becomes nine slices, one without
 * is fitted to the box and then cut to its fill, and a partly filled radial one becomes a fan of
 * triangles. ProgressBar writes fillAmount, which the next Draw reads.
 */
#include "engine/ui/sprite.h"

#include "engine/draw/painter.h"
#include "platform/log.h"

namespace palvoro {
namespace {

// The part `uv` of a texture, spread over `box`.
struct Patch {
  Rect box;
  Rect uv = Painter::kWholeTexture;

  // The box has y up while v runs down the texture, so the top edge, box.max.y, gives uv.min.y. It
  // divides by the box's size, which must not be zero.
  Vec2 UvAt(Vec2 point) const {
    return {Lerp(uv.min.x, uv.max.x, (point.x - box.min.x) / box.Size().x),
            Lerp(uv.min.y, uv.max.y, (box.max.y - point.y) / box.Size().y)};
  }
  Patch Cut(const Rect& window) const {
    const Rect kept = box.Intersection(window);
    // The uv corners are taken at the top left and bottom right of what is kept, to match v
    // running downwards.
    return {kept, {UvAt({kept.min.x, kept.max.y}), UvAt({kept.max.x, kept.min.y})}};
  }
};

// For a box from 0 to 200, a Horizontal fill of 0.25 moves max.x to 50. Radial gets the box back
// whole.
Rect FilledPart(Rect box, Sprite::Fill fill, float amount) {
  if (fill == Sprite::Fill::Horizontal) box.max.x = Lerp(box.min.x, box.max.x, amount);
  if (fill == Sprite::Fill::Vertical) box.max.y = Lerp(box.min.y, box.max.y, amount);
  return box;
}

Patch Fitted(const Rect& box, Vec2 pictureSize, Sprite::Fit fit) {
  if (fit == Sprite::Fit::Stretch) return {box};
  const float wide = box.Size().x / pictureSize.x, high = box.Size().y / pictureSize.y;
  // A square picture of 100 in a box of 200 by 100 has ratios 2 and 1. Contain takes 1 and leaves
  // room at the sides; Cover takes 2, and the cut then keeps v from 0.25 to 0.75.
  const float scale = fit == Sprite::Fit::Cover ? std::max(wide, high) : std::min(wide, high);
  return Patch{Rect::Around(box.Centre(), pictureSize * scale)}.Cut(box);
}

// A box too small for the border shrinks the whole border evenly, so that round corners stay round.
std::vector<Patch> NineSlices(const Rect& box, const Picture& picture) {
  const auto [left, top, right, bottom] = picture.border;
  // Borders of 20 and 20 in a box 30 wide give k = 0.75, so the sides take 15 each and the middle
  // column has no width. Without a border on an axis the division gives infinity, and the 1 wins.
  const float k = std::min({1.0f, box.Size().x / (left + right), box.Size().y / (top + bottom)});
  const float xs[] = {box.min.x, box.min.x + left * k, box.max.x - right * k, box.max.x};
  const float ys[] = {box.max.y, box.max.y - top * k, box.min.y + bottom * k, box.min.y};
  // These use the unscaled border, so a shrunken corner still shows its whole part of the texture.
  const float us[] = {0, left / picture.size.x, 1 - right / picture.size.x, 1};
  const float vs[] = {0, top / picture.size.y, 1 - bottom / picture.size.y, 1};
  std::vector<Patch> slices;
  slices.reserve(9);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      slices.push_back({{{xs[col], ys[row + 1]}, {xs[col + 1], ys[row]}},
                        {{us[col], vs[row]}, {us[col + 1], vs[row + 1]}}});
  return slices;
}

// A fan of triangles from the centre, one for each eighth of the turn, so that none bends round a corner.
void DrawRadial(Painter& painter, const Painter::TextureRef& texture, const Patch& patch, float amount,
                Color color) {
  constexpr float kEighth = 0.125f;
  const Vec2 centre = patch.box.Centre();
  // Turn 0 points up and grows clockwise. Dividing by the larger part of the ray puts the point on
  // the box's edge, so 0.125 lands exactly on the top right corner whatever the box's proportions.
  const auto rim = [&](float turn) {
    const Vec2 ray(std::sin(turn * 360 * kRadiansPerDegree), std::cos(turn * 360 * kRadiansPerDegree));
    const Vec2 point = centre + ray * patch.box.Size() / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
    return Painter::Corner{point, patch.UvAt(point)};
  };
  const Painter::Corner hub{centre, patch.UvAt(centre)};
  // An amount of 0.3 gives triangles ending at 0.125, 0.25 and 0.3. The hub fills two corners of
  // each quad, which makes it a triangle.
  for (float turn = 0; turn < amount; turn += kEighth)
    painter.Quad(texture, {hub, rim(turn), rim(std::min(turn + kEighth, amount)), hub}, color);
}

}  // namespace

Sprite::Sprite(const std::string& pictureName, Vec2 size) : Widget(size) {
  SetPicture(pictureName);
  if (size == Vec2{}) MakePixelPerfect();
}

void Sprite::SetPicture(const std::string& name) {
  picture = name.empty() ? nullptr : FindPicture(name);
  pictureName = name;
  if (!picture && !name.empty()) ReportMissing("picture", name);
}

void Sprite::SetPicture(PictureRef newPicture) {
  picture = std::move(newPicture);
  // Reads the member, since newPicture has been moved from.
  pictureName = picture ? picture->name : "";
}

void Sprite::MakePixelPerfect() {
  if (picture) size = picture->size;
}

void Sprite::Draw(Painter& painter) {
  const Rect box = Bounds();
  const float amount = std::min(fillAmount, 1.0f);
  if (!picture || amount <= 0 || color.a <= 0 || box.Empty() || !painter.Shows(box)) return;
  const auto& texture = picture->GetTexture();
  if (!texture) return;

  const auto paint = [&](Patch patch) {
    // Must come before the flips, which leave a box with its min beyond its max.
    if (patch.box.Empty()) return;
    // Mirroring the corners about the box's centre flips slices and fills alike.
    const Vec2 mirror = box.min + box.max;
    if (flipX)
      patch.box = {{mirror.x - patch.box.min.x, patch.box.min.y},
                   {mirror.x - patch.box.max.x, patch.box.max.y}};
    if (flipY)
      patch.box = {{patch.box.min.x, mirror.y - patch.box.min.y},
                   {patch.box.max.x, mirror.y - patch.box.max.y}};
    painter.Box(texture, patch.box, patch.uv, color * tint);
  };

  if (picture->border.Any()) {
    // A sliced bar keeps its round end as it fills.
    for (const Patch& slice : NineSlices(FilledPart(box, fill, amount), *picture)) paint(slice);
    return;
  }
  // The fill is measured on the fitted picture, not on the widget: a picture 100 wide in a box of
  // 200 is half full at 50.
  const Patch whole = Fitted(box, picture->size, fit);
  if (fill == Fill::Radial && amount < 1) return DrawRadial(painter, texture, whole, amount, color * tint);
  paint(whole.Cut(FilledPart(whole.box, fill, amount)));
}

// Not-a-number fails the comparison with 0 and so ends up as 0; clamping alone would let it
// through.
void ProgressBar::SetValue(float value) { foreground->fillAmount = value > 0 ? std::min(value, 1.0f) : 0; }

}  // namespace palvoro
