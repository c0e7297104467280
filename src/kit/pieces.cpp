/*
 * Builds composite pieces out of the plates, images and labels of the layers below, and returns
 * references to the parts a screen will change later. The parts are owned by the node tree under
 * the given parent. Most layout is fixed at the moment of building; an amount is the exception, as
 * it gets a component that goes on placing its icon and label.
 */
#include "kit/pieces.h"

#include "engine/ui/layout.h"
#include "kit/buttons.h"
#include "kit/motion.h"
#include "kit/surfaces.h"

namespace palvoro::kit {
namespace {

// Keeps an icon and a label centred as a pair while either changes or hides.
class CentredPair : public Animated {
 public:
  CentredPair(Sprite& icon, Label& label) : icon(icon), label(label) {}

 private:
  void Animate(float) override {
    constexpr float kGap = 8;
    // The pair is held by handles, so this component can outlive either part; it then leaves the
    // other where it stands.
    if (!icon || !label) return;
    const float lead = icon->GetNode().ActiveSelf() && icon->GetPicture() ? icon->size.x + kGap : 0;
    // With an icon 40 wide and a label 60 wide, lead is 48: the icon stands at -34 and the label
    // at 24, so together they span -54 to 54. A hidden or pictureless icon gives lead 0, which
    // centres the label alone.
    icon->GetNode().position.x = (icon->size.x - lead - label->Size().x) / 2;
    label->GetNode().position.x = lead / 2;
  }

  Handle<Sprite> icon;
  Handle<Label> label;
};

}  // namespace

Tag Badge(Node& parent, Vec2 at, const Tone& tone, float width) {
  const Vec2 size(width, 44);
  Node& node = Plate(parent, at, size, kWhite);
  // The digits are white on every tone, so a light tone lends its darker lip instead of its body.
  // The 6 units taken off leave a rim of 3 on each side.
  auto& pill = Plate(node, {}, size - Vec2(6, 6), tone.light ? tone.lip : tone.body);
  return {node, Text(node, {}, size - Vec2(8, 8), Lettering{24, FontWeight::Black, kWhite}), pill};
}

Node& AlertDot(Node& parent, Vec2 at) {
  const Tag dot = Badge(parent, at, kCoral);
  Image(dot.node, "glyph_alert", {}, {26, 26});
  Pulse(dot.node, 1.12f);
  return dot.node;
}

Tag Ribbon(Node& parent, Vec2 at, float width, const std::string& captionId, const Tone& tone) {
  auto& band = Image(parent, fmt::format("btn_{}", tone.name), at, {width, 108});
  return {band, Text(band, {0, 7}, {width - 48, 76}, kTitle.Sized(42).On(tone), captionId), band};
}

Tag Amount(Node& parent, Vec2 at, const std::string& icon, const Lettering& lettering) {
  Node& node = parent.AddChild("Amount", at);
  auto& picture = Image(node, icon, {}, Vec2(1.3f, 1.3f) * lettering.size);
  auto& label = FreeText(node, {}, lettering);
  node.Add<CentredPair>(picture, label);
  return {node, label, picture};
}

Tag Counter(Node& parent, Vec2 at, float width, const std::string& icon) {
  Node& node = Plate(parent, at, {width, 56}, kNight.WithAlpha(0.55f));
  auto& label = Text(node, {18, 0}, {width - 72, 48}, Lettering{32, FontWeight::Black, kWhite});
  // At width 200 the icon spans -120 to -52, overhanging the pill by 20, and the label's box
  // starts at -46, clear of it.
  return {node, label, Image(node, icon, {14 - width / 2, 0}, {68, 68})};
}

Label& ScreenTitle(Node& root, const std::string& captionId) {
  const Rect area = ContentArea();
  return Text(root, {0, area.max.y - kScreenTitleHeight / 2 + 6}, {area.Size().x - 80, 64},
              kTitle.OnScenery(), captionId);
}

BarParts Bar(Node& parent, Vec2 at, Vec2 size, const Tone& tone, Color track) {
  Node& node = Plate(parent, at, size, track);
  auto& fill = Image(node, fmt::format("bar_{}", tone.name), {}, size);
  auto& bar = node.Add<ProgressBar>();
  bar.foreground = fill;
  bar.SetValue(0);
  return {node, bar, fill, Text(node, {}, size, kSmall.Sized(22).OnScenery())};
}

ListParts ScrollList(Node& parent, Vec2 at, Vec2 window, ScrollView::Movement movement) {
  const bool vertical = movement == ScrollView::Movement::Vertical;
  Node& node = parent.AddChild("List", at);
  auto& view = ScrollView::AddTo(Layer(node, "View", 1), window, movement);
  view.contentPivot = vertical ? Pivot::Top : Pivot::Left;
  // A vertical window of 600 by 800 puts the content at (0, 400). It must start on the edge that
  // contentPivot names.
  return {node, view, view.GetNode().AddChild("Content", (view.contentPivot - Pivot::Centre) * window)};
}

TextInput& TextField(Node& parent, Vec2 at, Vec2 size, const std::string& placeholderCaptionId) {
  Node& rim = Plate(parent, at, size, kTrack);
  Plate(rim, {}, size - Vec2(8, 8), kWhite);
  auto& field = rim.Add<TextInput>();
  // Left lettering puts a label's pivot on its left edge, so both labels are placed by that edge:
  // a field 400 wide has a box of 352 starting at -176.
  const Vec2 box = size - Vec2(48, 16), left(-box.x / 2, 0);
  field.placeholder =
      Text(rim, left + Vec2(10, 0), box, kBody.In(kGrey.body).Left(), placeholderCaptionId).GetNode();
  field.label = Text(rim, left, box, kHeading.Left());
  field.caret = rim.AddChild("Caret");
  field.caret->Add<ColorBox>(Vec2(4, 40), kBlue.body);
  TapArea(rim, {}, size, ACTION(field, Focus));
  return field;
}

Skeleton& Figure(Node& parent, const std::string& skin, Vec2 feet, float scale) {
  // "pet_03" gives "pet"; a name without an underscore is taken whole.
  const std::string kind = skin.substr(0, skin.find('_'));
  auto& figure = parent.AddChild(skin, feet).Add<Skeleton>(kind, skin);
  figure.GetNode().SetScale(scale);
  figure.SetAnimation(kind == "pet" ? "idle1" : "idle", true);
  return figure;
}

}  // namespace palvoro::kit
