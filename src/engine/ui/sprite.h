// Shows a picture, be it an asset by name or a texture made at run time. One with a border is nine-sliced.
#pragma once

#include "engine/draw/picture.h"
#include "engine/ui/widget.h"

namespace palvoro {

class Sprite : public Widget {
 public:
  // What becomes of a picture without a border whose shape is not the widget's.
  enum class Fit { Contain, Cover, Stretch };
  // From the left, from the bottom, or clockwise from the top.
  enum class Fill { Horizontal, Vertical, Radial };

  Sprite() = default;
  // Without a size it takes the picture's.
  explicit Sprite(const std::string& pictureName, Vec2 size = {});

  // An empty name shows nothing; an unknown one is reported too. The widget keeps its size.
  void SetPicture(const std::string& name);
  void SetPicture(PictureRef newPicture);
  const PictureRef& GetPicture() const { return picture; }
  const std::string& PictureName() const { return pictureName; }
  // Takes the picture's own size.
  void MakePixelPerfect();

  Fit fit = Fit::Contain;
  Fill fill = Fill::Horizontal;
  float fillAmount = 1;
  bool flipX = false;
  bool flipY = false;

  void Draw(Painter& painter) override;

 private:
  void CopyTo(Node& clone) const override { clone.Add<Sprite>(*this); }

  PictureRef picture;
  std::string pictureName;
};

// Fills a sprite by a value from 0 to 1.
class ProgressBar : public Component {
 public:
  Handle<Sprite> foreground;

  float Value() const { return foreground->fillAmount; }
  // Clamped; not-a-number counts as 0.
  void SetValue(float value);
};

}  // namespace palvoro
