// Buttons. All of them dip under a touch and take one over at least 72 units each way.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "kit/text.h"

namespace palvoro::kit {

inline constexpr Vec2 kButtonSize{300, 104};

struct ButtonParts {
  Node& node;  // show, move and pulse this
  Node& face;  // put further things on this, so that they dip with it
  Button& button;
  BoxCollider& collider;
  Sprite* plate = nullptr;  // on the face's own object
  Label* label = nullptr;
  Sprite* icon = nullptr;
};

// Nothing to see: fill its face with whatever is to be tapped.
ButtonParts TapArea(Node& parent, Vec2 at, Vec2 size, Action action);
// With an icon, that stands at the left and the label takes the rest.
ButtonParts PushButton(Node& parent, const Tone& tone, Vec2 at, Vec2 size, Action action,
                       const std::string& captionId = {}, const std::string& icon = {});
// A "glyph_" icon is lettered like text. A caption goes underneath, as on scenery.
ButtonParts RoundButton(Node& parent, const Tone& tone, Vec2 at, const std::string& icon, Action action,
                        const std::string& captionId = {}, float diameter = 96);
// Gives a push button's plate and label another tone.
void SetTone(Sprite& plate, Label* label, const Tone& tone);

// A button with two looks, of which its screen shows one.
struct TwoStateButton {
  Node& node;
  Button& button;
  Node& on;
  Node& off;
};
TwoStateButton Tab(Node& parent, Vec2 at, Vec2 size, Action action, const std::string& captionId);
TwoStateButton Switch(Node& parent, Vec2 at, Action action);

}  // namespace palvoro::kit
