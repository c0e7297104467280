/*
 * Builds the buttons from one base, TapArea: an outer object with the collider and the Button, and
 * a face below it for all that is seen. PushButton and RoundButton add a plate, icon and label to
 * the face and make the plate the button's target. Tab and Switch put two complete looks on the
 * same face and return both, so that the caller can show one.
 */
#include "kit/buttons.h"

#include "kit/surfaces.h"

namespace palvoro::kit {
namespace {

// How far a face's middle lies above the picture's, whose foot is lip and shadow.
constexpr float kFaceRise = 7;
// A share of the diameter, since round buttons vary in size: 4 units at 96.
constexpr float kRoundFaceRise = 4.0f / 96;

std::string PlateOf(const Tone& tone) { return fmt::format("btn_{}", tone.name); }

Sprite& Icon(Node& face, const Tone& tone, const std::string& icon, Vec2 at, float size) {
  const bool isGlyph = icon.starts_with("glyph_");
  // Glyphs are drawn a little smaller and take ink on a light tone or white on a dark one; other
  // icons keep their own colours under white.
  return Image(face, icon, at, Vec2(size, size) * (isGlyph ? 0.86f : 1),
               isGlyph && tone.light ? kInk : kWhite);
}

Label& FaceLabel(Node& face, const Tone& tone, Vec2 size, float inset, const std::string& captionId) {
  // A height of 104 gives 37; very low or high buttons stop at 26 and 50.
  const float fontSize = std::clamp(std::round(size.y * 0.36f), 26.0f, 50.0f);
  return Text(face, {inset / 2, kFaceRise}, size - Vec2(inset + 40, 26), Lettering{fontSize}.On(tone),
              captionId);
}

}  // namespace

ButtonParts TapArea(Node& parent, Vec2 at, Vec2 size, Action action) {
  // The name has to be read before the action is moved into the button.
  Node& node = parent.AddChild(std::string(action.Name()), at);
  auto& collider =
      node.Add<BoxCollider>(Vec2(std::max(size.x, kSmallestTarget), std::max(size.y, kSmallestTarget)));
  auto& button = node.Add<Button>(std::move(action));
  button.face = node.AddChild("Face");
  return {node, *button.face, button, collider};
}

ButtonParts PushButton(Node& parent, const Tone& tone, Vec2 at, Vec2 size, Action action,
                       const std::string& captionId, const std::string& icon) {
  auto parts = TapArea(parent, at, size, std::move(action));
  parts.button.target = parts.plate = &parts.face.Add<Sprite>(PlateOf(tone), size);
  const float iconSize = icon.empty() ? 0 : std::round(size.y * 0.54f);
  // At 300 by 104 the icon is 56 wide and centred at x = -100, which leaves 22 units to its left.
  // The label's inset is then 64: it moves 32 to the right and is 196 wide, from -66 to 130.
  if (!icon.empty())
    parts.icon = &Icon(parts.face, tone, icon, {(iconSize - size.x) / 2 + 22, kFaceRise}, iconSize);
  parts.label = &FaceLabel(parts.face, tone, size, icon.empty() ? 0 : iconSize + 8, captionId);
  return parts;
}

ButtonParts RoundButton(Node& parent, const Tone& tone, Vec2 at, const std::string& icon, Action action,
                        const std::string& captionId, float diameter) {
  const Vec2 size(diameter, diameter);
  auto parts = TapArea(parent, at, size, std::move(action));
  parts.button.target = parts.plate = &parts.face.Add<Sprite>(fmt::format("round_{}", tone.name), size);
  parts.icon = &Icon(parts.face, tone, icon, {0, diameter * kRoundFaceRise}, diameter * 0.58f);
  if (!captionId.empty())
    parts.label =
        &Text(parts.face, {0, -diameter / 2 - 14}, {diameter + 36, 46}, kSmall.OnScenery(), captionId);
  return parts;
}

void SetTone(Sprite& plate, Label* label, const Tone& tone) {
  plate.SetPicture(PlateOf(tone));
  // The label's present font size is carried over, so only the lettering for the tone changes.
  if (label) SetLettering(*label, Lettering{label->fontSize}.On(tone));
}

TwoStateButton Tab(Node& parent, Vec2 at, Vec2 size, Action action, const std::string& captionId) {
  const auto parts = TapArea(parent, at, size, std::move(action));
  const auto look = [&](const Tone& tone) -> Node& {
    Node& plate = Image(parts.face, PlateOf(tone), {}, size);
    FaceLabel(plate, tone, size, 0, captionId);
    return plate;
  };
  // Made before the other look, so that the on look is drawn over it.
  Node& off = look(kCream);
  return {parts.node, parts.button, Hidden(look(kBlue)), off};
}

TwoStateButton Switch(Node& parent, Vec2 at, Action action) {
  constexpr Vec2 kSize{108, 56};
  const auto parts = TapArea(parent, at, kSize, std::move(action));
  const auto look = [&](Color track, float knobX) -> Node& {
    Node& plate = Plate(parts.face, {}, kSize, track);
    Image(plate, "round_cream", {knobX, -2}, {60, 60});
    return plate;
  };
  // The knob is 60 wide on a track of 108, so at 26 either way it stands 2 units over the track's
  // end.
  Node& off = look(kTrack, -26);
  return {parts.node, parts.button, Hidden(look(kGo.body, 26)), off};
}

}  // namespace palvoro::kit
