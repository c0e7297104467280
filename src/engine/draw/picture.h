// Pictures by name. Their sizes come from the baked index; pixels are loaded when first drawn and dropped
// again when they have not been drawn for a while.
#pragma once

#include <memory>
#include <string>

#include "platform/graphics.h"

namespace palvoro {

class Picture {
 public:
  // The edges that do not stretch.
  struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool Any() const { return left + top + right + bottom > 0; }
  };

  // A picture that is not among the assets, such as a download or a screen capture.
  static std::shared_ptr<Picture> FromImage(platform::Image image, std::string name = {});

  // None when the file cannot be read.
  const std::shared_ptr<platform::Texture>& GetTexture();
  // Empty when the file cannot be read.
  platform::Image Pixels() const;

  std::string name;
  Vec2 size;  // in interface units
  Border border;

 private:
  friend class PictureLibrary;

  std::filesystem::path file;
  platform::Image image;
  std::shared_ptr<platform::Texture> texture;
  double lastDrawn = 0;
  float preparedFor = 0;  // the window's pixels to a unit when the texture was made
  bool unreadable = false;
};

using PictureRef = std::shared_ptr<Picture>;

// None for a name that is no picture; nothing is reported.
PictureRef FindPicture(const std::string& name);
// Frees the pixels of every picture that has not been drawn in the last `idleSeconds`.
void ReleaseUnusedPictures(double idleSeconds = 1);

}  // namespace palvoro
