// The frame of a popup: the dimmed screen and a cream card that springs in over it. A card too big for the
// screen is scaled to fit. Places are counted from the card's middle, and the card serves as the parent of
// any piece.
#pragma once

#include "engine/anim/animator.h"
#include "kit/buttons.h"

namespace palvoro::kit {

class PopupCard {
 public:
  // `Bare` leaves the card's picture out, for a reward that floats over the dimmed screen.
  enum class Look { Cream, Bare };
  // `BelowTopBar` keeps the top bar in sight, for a card that the player reads with the bar's buttons.
  enum class Room { WholeScreen, BelowTopBar };

  // Also gives the popup its open and close clips.
  template <class Popup>
  PopupCard(Popup& popup, Vec2 size, Look look = Look::Cream, Room room = Room::WholeScreen)
      : PopupCard(Build(popup.GetNode(), size, look, room), size) {
    popup.loadAnim = OpenClip();
    popup.closeAnim = CloseClip();
  }

  // On a ribbon across the top edge. Content starts some 80 units below that edge.
  Label& Title(const std::string& captionId = {}, const Tone& tone = kCoral) const;
  Label& Paragraph(Vec2 at, float width, const std::string& captionId = {}, float height = 170) const;
  ButtonParts Button(const Tone& tone, Vec2 at, Action action, const std::string& captionId = {},
                     Vec2 buttonSize = kButtonSize) const;
  // The cross on the top right corner.
  ButtonParts CloseButton(Action action) const;

  operator Node&() const { return body; }
  float Top() const { return size.y / 2; }
  float Bottom() const { return -size.y / 2; }

  // To extend or rename. The close clip ends with the event "OnCallback".
  Clip OpenClip() const;
  Clip CloseClip() const;

  Animator& animator;  // on the child "PopupAnimation", which holds the other two
  Node& dim;
  Node& body;
  const Vec2 size;

 private:
  struct Frame {
    Animator& animator;
    Node& dim;
    Node& body;
  };
  static Frame Build(Node& root, Vec2 size, Look look, Room room);
  PopupCard(Frame frame, Vec2 size)
      : animator(frame.animator), dim(frame.dim), body(frame.body), size(size) {}
};

}  // namespace palvoro::kit
