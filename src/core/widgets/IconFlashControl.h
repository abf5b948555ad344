#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/StateBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace eng {
class Animator;
}

namespace Game {

// Animation-state behaviour: entering the state waits a random time from MinSec to MaxSec seconds on the
// persistent routine host (so the wait outlives the state) and then, when the animated object still exists,
// sets its trigger "Flash". A state machine whose flash ends in this state flashes at random intervals.
class IconFlashControl final : public eng::StateBehaviour {
public:
    static constexpr const char* FlashTrigger = "Flash";

    float MinSec = 0;
    float MaxSec = 5;

    void Configure(const nlohmann::ordered_json& fields) override;
    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;

    static eng::Routine FlashLater(eng::Ref<eng::Animator> animator, float seconds);
};

} // namespace Game
