// The built-in advertising service: cards with tips about the game, which say that this is what they are.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "services/ads/ad_network.h"
#include "services/local/cover.h"

namespace palvoro {

class HouseAds final : public AdNetwork {
 public:
  Task<bool> Load(std::string unit) override;
  Task<AdOutcome> Show(std::string unit, AdFormat format) override;
  bool CreateBanner() override;
  void SetBannerVisible(bool visible) override;
  void DestroyBanner() override;

 private:
  Handle<Node> banner;
};

// A picture and a line of advice.
class HouseTip : public Component {
 public:
  Handle<Sprite> picture;
  Handle<Label> text;

  // The tips take turns, on the banner and the cards alike.
  void ShowNext();
  void OnCreate() override { ShowNext(); }
};

// The full-screen card. It can always be left, but counts as watched only once its time has run out.
class HouseCard : public Cover {
 public:
  float seconds = 0;
  Handle<ProgressBar> progress;
  Handle<Label> countdown;
  Handle<Node> whileRunning;
  Handle<Node> whenWatched;

  bool Watched() const { return elapsed >= seconds; }
  void OnClickSkipAd() { Dismiss(); }
  void OnClickCloseAd() { Dismiss(); }
  void OnCreate() override;

 private:
  void OnFrame() override;
  void Refresh();

  float elapsed = 0;
};

void BuildHouseCard(Node& root, AdFormat format);
void BuildHouseBanner(Node& root);

}  // namespace palvoro
