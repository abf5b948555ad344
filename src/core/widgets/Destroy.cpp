/*
 * Schedules its object's destruction as soon as it wakes; a negative lifetime counts as 0.
 */
#include "core/widgets/Destroy.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Game {

void Destroy::Awake() {
    eng::Engine::Current().Destroy(&gameObject(), lifetime > 0 ? lifetime : 0);
}

ENG_RECORD_DEFINE(Destroy, ENG_FIELD(lifetime))

} // namespace Game
