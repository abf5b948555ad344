/*
 * Forwards the static volume and pause calls to the current engine's AudioSystem, so listeners
 * hold no state of their own. With no current engine, reads give full volume and not paused, and
 * writes are dropped.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace eng {

namespace {
AudioSystem* System() {
    auto* e = Engine::TryCurrent();
    return e ? &e->System<AudioSystem>() : nullptr;
}
} // namespace

float AudioListener::volume() {
    auto* s = System();
    return s ? s->volume() : 1.0f;
}

void AudioListener::SetVolume(float value) {
    if (auto* s = System()) s->SetVolume(value);
}

bool AudioListener::pause() {
    auto* s = System();
    return s && s->paused();
}

void AudioListener::SetPause(bool value) {
    if (auto* s = System()) s->SetPaused(value);
}

} // namespace eng
