// Components that go with particle systems: one that runs a whole effect, and one that reports a system's
// end.
#pragma once

#include "core/effects/render_queue_control.h"

namespace palvoro {

// An effect made of whatever is drawn at and below its object, held at one render queue.
class QFParticle : public Component {
 public:
  int targetRQ = kDefaultRenderQueue;
  float lifeTime = -1;     // seconds; 0 or less is for ever
  bool isDestroy = false;  // at the end of its life it is unloaded, not only hidden
  bool playOn = true;

  void SetRenderQueue() { hold.Set(targetRQ); }
  void SetRenderQueue(int renderQueue);
  // Shows the effect from its beginning.
  void PlayParticle();

  void OnCreate() override;
  void OnDestroy() override { hold.Release(); }

 private:
  void OnFrame() override;

  RenderQueueHold hold;
  float passTime = 0;
};

// Sits beside a ParticleSystem.
class ParticleSysCallback : public Component {
 public:
  void SetParticleCallback(Callback action) { callBack = std::move(action); }
  void OnParticleSystemStopped() { Call(callBack); }

  void OnCreate() override;

 private:
  Callback callBack;
};

}  // namespace palvoro
