#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "stage/ILevelDesignPolicy.h"

namespace Game {

// The expedition fight, added to the level design's object for expedition stages, where it is also the outcome
// policy: running out of time loses the fight; the other events are left to it, since it decides the end itself.
// So far the policy; the expedition's teams and its end request land with the challenge modes.
class ExpeditionBattleControl : public eng::Component, public ILevelDesignPolicy {
public:
    void OnTimeUp() override;
    void OnPlayerDead() override {}
    void OnWaveFail(MissionComplateType /*inFailType*/) override {}
    void OnWaveCompleted() override {}

    std::string_view TypeName() const override { return "ExpeditionBattleControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(ExpeditionBattleControl)

} // namespace Game
