/*
 * Holds an effect at its render queue and ends its life by summing frame time, then hides or
 * unloads it. PlayParticle starts that sum again. The second component hooks itself to a particle
 * system on its own object, if there is one.
 */
#include "core/effects/particle.h"

#include "core/loading/load_manager.h"
#include "engine/anim/particles.h"
#include "engine/runtime.h"

namespace palvoro {

void QFParticle::OnCreate() {
  hold.Take(GetNode().GetAllInChildren<Component>());
  SetRenderQueue();
  playOn = true;
}

void QFParticle::SetRenderQueue(int renderQueue) {
  targetRQ = renderQueue;
  SetRenderQueue();
}

void QFParticle::PlayParticle() {
  playOn = true;
  passTime = 0;
  SetActive(false);
  SetActive(true);
}

void QFParticle::OnFrame() {
  if (!playOn) return;
  // Comes before the lifetime test, so an effect without an end is held at its queue too.
  SetRenderQueue();
  if (lifeTime <= 0) return;
  passTime += Time::Delta();
  if (passTime <= lifeTime) return;

  playOn = false;
  if (!isDestroy)
    SetActive(false);
  else if (!hold.Empty() && LoadManager::Exists())
    UnloadObject(*this);
}

void ParticleSysCallback::OnCreate() {
  if (auto* system = GetNode().Get<ParticleSystem>())
    system->onStopped = ACTION(*this, OnParticleSystemStopped);
}

}  // namespace palvoro
