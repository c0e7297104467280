// The larger ready-made pieces: badges, amounts, bars, lists, fields and characters.
#pragma once

#include "engine/anim/skeleton.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_input.h"
#include "kit/text.h"

namespace palvoro::kit {

struct Tag {
  Node& node;
  Label& label;
  Sprite& picture;
};

// A small pill with a white rim, for a count on a button's corner. The picture is the pill.
Tag Badge(Node& parent, Vec2 at, const Tone& tone = kBlue, float width = 44);
// The red "!" that asks for a visit.
Node& AlertDot(Node& parent, Vec2 at);
// A heading on a coloured band. The picture is the band.
Tag Ribbon(Node& parent, Vec2 at, float width, const std::string& captionId = {}, const Tone& tone = kCoral);
// An icon and a number side by side, centred as a pair whatever the number: a price, a reward.
Tag Amount(Node& parent, Vec2 at, const std::string& icon, const Lettering& lettering = kHeading);
// A dark pill with an icon over its left end, for a balance shown on scenery.
Tag Counter(Node& parent, Vec2 at, float width, const std::string& icon);
// A full screen's heading, just below the top bar. It takes kScreenTitleHeight of the content area.
inline constexpr float kScreenTitleHeight = 76;
Label& ScreenTitle(Node& root, const std::string& captionId);

struct BarParts {
  Node& node;
  ProgressBar& bar;
  Sprite& fill;
  Label& label;  // across the middle, empty at first
};
BarParts Bar(Node& parent, Vec2 at, Vec2 size, const Tone& tone = kGo, Color track = kTrack);

struct ListParts {
  Node& node;
  ScrollView& view;
  Node& content;  // at the middle of the window's top edge, or of its left edge; give it a layout
};
ListParts ScrollList(Node& parent, Vec2 at, Vec2 window,
                     ScrollView::Movement movement = ScrollView::Movement::Vertical);

TextInput& TextField(Node& parent, Vec2 at, Vec2 size, const std::string& placeholderCaptionId);

// A character or pet at rest, by its skin's name, such as "devoz_01" or "pet_03".
Skeleton& Figure(Node& parent, const std::string& skin, Vec2 feet, float scale = 1);

}  // namespace palvoro::kit
