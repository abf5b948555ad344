/*
 * Drives a particle system by hand with unscaled frame time, through the reference that Awake
 * stores.
 */
#include "presentation/UnscaledParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Game {

void UnscaledParticleSystem::Awake() {
    ps.Reset(gameObject().GetComponent<eng::ParticleSystem>());
}

void UnscaledParticleSystem::OnEnable() {
    // The last argument is true here to start afresh, and false in Update to go on from the
    // reached state.
    if (eng::ParticleSystem* system = ps.Get()) system->Simulate(eng::Time::unscaledDeltaTime(), withChildren, true);
}

void UnscaledParticleSystem::Update() {
    if (eng::ParticleSystem* system = ps.Get()) system->Simulate(eng::Time::unscaledDeltaTime(), withChildren, false);
}

ENG_RECORD_DEFINE(UnscaledParticleSystem, ENG_FIELD(withChildren))

} // namespace Game
