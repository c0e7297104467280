/*
 * Assembles a device whose canvas draws nothing, whose sound only keeps time and whose desktop
 * only takes notes, while text goes through Pango. The parts share one virtual clock.
 */
#include "platform/null/null_device.h"

#include "platform/null/null_audio.h"
#include "platform/pango/pango_text.h"

namespace palvoro::platform {
namespace {

class NullCanvas final : public Canvas {
 public:
  explicit NullCanvas(Vec2 size) : size(size) {}

  Vec2 Size() const override { return size; }
  std::shared_ptr<Texture> CreateTexture(const Image&) override { return std::make_shared<Texture>(); }
  void Present(const DrawList&) override {}
  Image Capture(const DrawList&) override {
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    // Opaque white whatever the frame holds, at four bytes a pixel: 2 by 3 gives 24 bytes.
    return {width, height, std::vector<uint8_t>(4 * width * height, 0xFF)};
  }

 private:
  Vec2 size;
};

}  // namespace

Device MakeNullDevice(Paths paths, Vec2 size) {
  Device device{.paths = std::move(paths)};
  // Reads `device.paths`, since `paths` has been moved from.
  device.settings.OverlayFile(device.paths.assets / "settings.json");
  device.clock = std::make_unique<VirtualClock>();
  device.canvas = std::make_unique<NullCanvas>(size);
  device.text = MakePangoText(device.paths.assets / "fonts");
  // Needs the clock made above and keeps a reference to it. The clock is on the heap, so that
  // reference holds when the device is moved.
  device.audio = MakeNullAudio(*device.clock);
  device.desktop = std::make_unique<NullDesktop>();
  device.preferences = std::make_unique<Preferences>();
  return device;
}

}  // namespace palvoro::platform
