// Text on screen. It is measured as soon as it is asked for its size and drawn from a cached texture.
#pragma once

#include "engine/ui/widget.h"
#include "platform/text.h"

namespace palvoro {

enum class Overflow {
  Shrink,        // keeps to `size`: wraps, and makes the font smaller until the text fits
  ResizeHeight,  // wraps at the width of `size` and is as high as its text
  ResizeFreely,  // is as big as its text; wraps only at `maxWidth`, if that is set
};

struct TextStyle {
  float fontSize = 30;
  float minFontSize = 16;
  FontWeight weight = FontWeight::ExtraBold;
  TextAlign align = TextAlign::Centre;
  Overflow overflow = Overflow::ResizeFreely;
  float maxWidth = 0;
  float lineSpacing = 0;
  float outlineWidth = 0;
  Color outlineColor = kBlack;
  // Whether "[rrggbb]", "[rrggbbaa]" and "[-]" colour the text. Switch it off for text from outside.
  bool markup = true;
  // In the scripts that break between letters rather than at spaces (Chinese, Japanese, Thai), wraps as
  // narrow as the same number of lines allows whenever the widest wrap would leave a line holding only a
  // letter or two, or only closing marks, or end a paragraph on a line a quarter as long as the longest.
  bool balanced = false;

  bool operator==(const TextStyle&) const = default;
};

// How many measures of texts labels keep to share, of those seen lately.
size_t TextMeasuresKept();

// Whether a line of a text that is laid out in more lines holds too little to stand on its own: one or two
// letters, or only marks that close a sentence. Spaces do not count.
bool IsStrandedLine(std::string_view line);

class Label : public Widget, public TextStyle {
 public:
  // The broadcast on which every label reads its caption again.
  static constexpr std::string_view kCaptionMessage = "SetCaption";

  const std::string& Text() const { return text; }
  // The label forgets its caption id.
  void SetText(std::string newText);
  const std::string& CaptionId() const { return captionId; }
  // Shows a caption, and follows the interface language from then on.
  void SetCaption(std::string id);

  Vec2 Size() const override;
  // Of the text itself, at the font size it ends up with.
  Vec2 PrintedSize() const { return Fitted().metrics.size; }
  float PrintedFontSize() const { return Fitted().block.fontSize; }
  // Where the text lies in the object's space: aligned in its box, and up or down in it by the pivot.
  Rect PrintedBounds() const;
  // Without the markup.
  std::string PlainText() const;
  // Where each line of the text as laid out begins, as a byte of PlainText().
  const std::vector<size_t>& LineStarts() const { return Fitted().metrics.lineStarts; }
  // Too big for its box even at the smallest font size.
  bool Overflows() const { return Fitted().overflows; }
  // How far the text reaches past its box even at the smallest font size, in the label's units.
  Vec2 Excess() const { return Fitted().excess; }
  int MissingGlyphs() const { return Fitted().metrics.missingGlyphs; }
  // Makes the label as big as its text.
  void MakePixelPerfect() { overflow = Overflow::ResizeFreely; }

  void Draw(Painter& painter) override;
  void OnMessage(std::string_view message) override;

  struct Rendering;

 private:
  // The text as laid out, with what that followed from.
  struct Layout {
    bool valid = false;
    TextStyle style;
    Vec2 box;
    platform::TextBlock block;
    platform::TextMetrics metrics;
    Vec2 excess;
    bool overflows = false;
  };

  void CopyTo(Node& clone) const override { clone.Add<Label>(*this); }
  const Layout& Fitted() const;
  void BalanceLines() const;
  float ChooseDensity(float wanted);

  std::string text;
  std::string captionId;
  mutable Layout layout;
  mutable std::shared_ptr<Rendering> rendering;
  static constexpr int kFramesToRest = 4;
  int framesAtRest = 0;
  float lastWantedDensity = 0;
  int64_t lastDrawnFrame = 0;
};

}  // namespace palvoro
