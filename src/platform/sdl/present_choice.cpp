/*
 * Decides from plain values, without touching the display, how frames reach the window, and which
 * events call for the whole picture to be sent again.
 */
#include <algorithm>
#include <cctype>
#include <string>

#include "platform/sdl/present.h"

namespace palvoro::platform {
namespace {

// How Mesa's renderers that draw on the processor name themselves, alone or under a layer such as zink.
constexpr std::string_view kSoftwareRenderers[] = {"llvmpipe", "softpipe", "swrast"};

bool DrawsOnTheProcessor(std::string_view glRenderer) {
  std::string lower(glRenderer);
  // Takes unsigned char, as std::tolower is undefined for the negative values that a plain char
  // can hold.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::ranges::any_of(kSoftwareRenderers,
                             [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

}  // namespace

PresentPath ChoosePresentPath(std::string_view glRenderer, bool canCopyParts, std::string_view forced) {
  // Comes before the test for "copy", which cannot force what the display lacks: "llvmpipe", false
  // and "copy" give Whole.
  if (!canCopyParts || forced == "whole") return PresentPath::Whole;
  if (forced == "copy") return PresentPath::InPlace;
  return DrawsOnTheProcessor(glRenderer) ? PresentPath::InPlace : PresentPath::Whole;
}

bool LosesPicture(const SDL_Event& event) {
  switch (event.type) {
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: return true;
    case SDL_WINDOWEVENT:
      // SDL_Event is a union, so its window member is read only once the type is known.
      switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return true;
        default: return false;
      }
    default: return false;
  }
}

}  // namespace palvoro::platform
