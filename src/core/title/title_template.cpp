/*
 * Puts the splash and the Title on separate nodes, so that the title can hide the splash through
 * loadingObj and stay active itself.
 */
#include "core/title/title.h"
#include "kit/kit.h"

namespace palvoro {

Title& BuildTitleScene(Node& camera) {
  // Under the prologue, whose panels count from 10.
  Node& splash = camera.AddChild("Splash");
  GameEventHandler::SetPanel(0, splash.Add<Panel>());
  kit::Backdrop(splash, kTitleBackdrop);
  kit::Bob(kit::Image(splash, kTitleLogo, {0, std::max(Screen::Size().y * 0.35f, 412.0f)}));

  auto& title = camera.AddChild("Title").Add<Title>();
  title.loadingObj = splash;
  return title;
}

}  // namespace palvoro
