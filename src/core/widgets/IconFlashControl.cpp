/*
 * Entering the state picks a random wait and hands a coroutine to the routine host, which sets the
 * trigger when the wait is over.
 */
#include "core/widgets/IconFlashControl.h"

#include <nlohmann/json.hpp>

#include "core/MathHelper.h"
#include "core/ui/UiRoutineHost.h"
#include "engine/anim/Animator.h"

namespace Game {

void IconFlashControl::Configure(const nlohmann::ordered_json& fields) {
    // A field that is missing or not a number leaves its current value in place.
    if (!fields.is_object()) return;
    if (auto it = fields.find("MinSec"); it != fields.end() && it->is_number()) MinSec = it->get<float>();
    if (auto it = fields.find("MaxSec"); it != fields.end() && it->is_number()) MaxSec = it->get<float>();
}

void IconFlashControl::OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& /*state*/, int /*layer*/) {
    // The bounds may come in either order: MinSec 5 and MaxSec 2 give a wait between 2 and 5.
    const float low = MinSec < MaxSec ? MinSec : MaxSec;
    const float high = MinSec < MaxSec ? MaxSec : MinSec;
    UiRoutineHost::Start(FlashLater(eng::Ref<eng::Animator>(&animator), MathHelper::RandomFloat(low, high)));
}

// Static, with its arguments taken by value, so the coroutine needs nothing from the behaviour
// after the wait.
eng::Routine IconFlashControl::FlashLater(eng::Ref<eng::Animator> animator, float seconds) {
    co_yield eng::WaitSeconds{seconds};
    if (eng::Animator* target = animator.Get()) target->SetTrigger(FlashTrigger);
}

} // namespace Game
