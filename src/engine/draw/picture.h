// Pictures by name. Their sizes come from the baked index; pixels are loaded when first drawn and dropped
// again when they have not been drawn for a while.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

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

// Pictures decoded on a thread of their own, made before the engine and the display start, so that the frame
// that first draws them finds their pixels ready and the window's first picture does not wait for them. A
// frame that needs one before the thread is done waits for it, and gets what it would have made itself, so
// what is shown, and when, does not depend on the thread.
class PicturesAhead {
 public:
  // The pictures of these names among the art in `art`; names that are no picture are passed over.
  PicturesAhead(std::filesystem::path art, std::vector<std::string> names);
  PicturesAhead(PicturesAhead&&) = default;
  PicturesAhead& operator=(PicturesAhead&&) = default;
  ~PicturesAhead();

  // Has the thread also make the pictures at the size that they are drawn at where the window's pixels to an
  // interface unit are these, as a frame would (0: at the size they were made). A frame that finds another
  // number makes them itself.
  void MakeFor(float pixelsPerUnit);
  // The first of the pictures as it was decoded, before it is made at its drawn size, for a window to show
  // before the first frame: it waits for that one alone. None if it is no picture or cannot be decoded, or if
  // it was asked for before.
  std::shared_ptr<const platform::Image> FirstAsDecoded();

 private:
  friend class PictureLibrary;
  struct Made {
    std::optional<platform::Image> pixels;  // nothing for a file that cannot be decoded
    float preparedFor = 0;                  // as `MakeFor` had it
  };
  using Decoded = std::unordered_map<std::string, Made>;  // by file

  // What the thread made, once it is done.
  Decoded Take();
  // Whether the thread has finished, which it does only once it has the scale.
  bool Done() const;

  std::vector<std::string> names;
  std::promise<float> pixelsPerUnit;
  bool scaleGiven = false;
  std::future<Decoded> decoded;
  std::future<std::shared_ptr<const platform::Image>> first;
};

// Hands the pictures decoded ahead to the running engine, for the frames that first draw them; a frame waits
// only for the thread that has its picture. Those that no frame has drawn by the first tidying of unused
// pictures are dropped.
void UsePicturesAhead(PicturesAhead ahead);
// The names of the pictures from the art that this run has drawn, in the order in which it first drew them:
// the first `most` of them.
std::vector<std::string> PicturesDrawnFirst(size_t most);

// None for a name that is no picture; nothing is reported.
PictureRef FindPicture(const std::string& name);
// Frees the pixels of every picture that has not been drawn in the last `idleSeconds`.
void ReleaseUnusedPictures(double idleSeconds = 1);

}  // namespace palvoro
