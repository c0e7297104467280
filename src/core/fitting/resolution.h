// Components that scale or place an object by the shape of the screen, and by whether the banner takes up its
// bottom edge. They act when created and again on OneTarget_ResolutionNow.
#pragma once

#include <array>

#include "core/common.h"
#include "core/events/game_event_handler.h"
#include "core/fitting/aspect.h"

namespace palvoro {

// A value for each class of screen: `scale = 1; scale[E_QFResolution::AspectRatio_4vs3] = 0.8f;`
template <class T>
class ByAspect {
 public:
  ByAspect(T everywhere = {}) { values.fill(everywhere); }
  T& operator[](E_QFResolution aspect) { return values.at(static_cast<size_t>(aspect)); }

 private:
  std::array<T, static_cast<size_t>(E_QFResolution::MAX) + 1> values;
};

class QFResolution : public GameEventHandler {
 public:
  // This screen's class. The first call of a run works it out and sizes the interface for it.
  static E_QFResolution Resolution();
  static E_QFResolution ScaleResolution();
  static void UpdateUiRootScale(E_QFResolution aspect);

  void ResolutionNow() { SetResolution(Resolution()); }
  virtual void SetResolution(E_QFResolution aspect) = 0;

  void OnCreate() override;
  void HandleGameEvent(GameEvent&) override { ResolutionNow(); }
};

// Scales other objects, by default so that they cover as much of the screen's height as at 16:9.
class QFSetResolution : public QFResolution {
 public:
  QFSetResolution();

  std::vector<Handle<Node>> targetObject;
  ByAspect<float> targetScale = 1;

  void SetResolution(E_QFResolution aspect) override;
};

// Fits its own object, with the `_Ads` values for as long as a banner may be shown.
class QFResolution_OneTarget : public QFResolution {
 public:
  bool noAds = false;  // never goes back to false

  void UpdateNOAd();
  void SetResolution(E_QFResolution aspect) override;

 protected:
  virtual void UpdateResolution(E_QFResolution aspect) = 0;
};

class QFSetPosition_OneTarget : public QFResolution_OneTarget {
 public:
  ByAspect<Vec2> position;
  ByAspect<Vec2> position_Ads;

 protected:
  void UpdateResolution(E_QFResolution aspect) override;
};

class QFSetScale_OneTarget : public QFResolution_OneTarget {
 public:
  ByAspect<float> scale = 1;
  ByAspect<float> scale_Ads = 1;

 protected:
  void UpdateResolution(E_QFResolution aspect) override;
};

// Both scale and position.
class QFSetResolution_OneTarget : public QFSetScale_OneTarget {
 public:
  ByAspect<Vec2> position;
  ByAspect<Vec2> position_Ads;

 protected:
  void UpdateResolution(E_QFResolution aspect) override;
};

}  // namespace palvoro
