#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/ParticleSystem.h"

namespace Game {

// Advances the particle system of its object by unscaled frame time, so it keeps playing while the game's time
// scale is slowed or paused: restarted by one unscaled frame each time the object is shown, then advanced each
// frame.
class UnscaledParticleSystem : public eng::Component {
public:
    bool withChildren = true;
    float lastTime = 0;
    eng::Ref<eng::ParticleSystem> ps;

    std::string_view TypeName() const override { return "UnscaledParticleSystem"; }
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
ENG_RECORD_DECLARE(UnscaledParticleSystem)
ENG_REGISTER_COMPONENT(UnscaledParticleSystem)

} // namespace Game
