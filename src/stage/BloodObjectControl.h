#pragma once

#include <cstdint>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

namespace Game {

// A health pickup of a level design: when the living main player touches its sphere volume while hurt, it heals a
// share of the player's maximum HP, plays the pickup effect on the player and rests for RecoverTime seconds (the
// animator triggers "use" and "recover" on its own object). Anybody else, or a player at full HP, leaves it as it
// is. Main thread only.
class BloodObjectControl : public eng::Component {
public:
    // Share of the main player's maximum HP restored.
    float AddHP_percent = 0.5f;
    float RecoverTime = 60;
    eng::Ref<eng::GameObject> BloodObjectEffect;
    // On use, fire "use" and hide BloodObjectEffect.
    bool IsOnce = true;
    // Run time: used and still resting.
    bool IsUsed = false;

    // The heal for a maximum HP: AddHP_percent of it, toward zero, in 64 bits.
    std::int64_t HealFor(std::int64_t maxHP) const;

    std::string_view TypeName() const override { return "BloodObjectControl"; }
    bool WantsUpdate() const override { return false; }
    void OnTriggerEnter(eng::Collider& other) override;

private:
    void SetVolumeEnabled(bool enabled);
    void SetAnimatorTrigger(const char* trigger);
    eng::Routine Recover();
};
ENG_RECORD_DECLARE(BloodObjectControl)
ENG_REGISTER_COMPONENT(BloodObjectControl)

} // namespace Game
