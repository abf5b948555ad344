/*
 * Hides the object's children on waking and shows them again from a coroutine that the first
 * enabling starts.
 */
#include "core/widgets/DelayEnable.h"

#include "engine/core/GameObject.h"

namespace Game {

void DelayEnable::Awake() {
    for (eng::GameObject* child : gameObject().Children()) {
        child->SetActive(false);
    }
}

void DelayEnable::OnEnable() {
    // Later enablings start no second wait.
    if (started_) return;
    started_ = true;
    StartCoroutine(ShowLater());
}

eng::Routine DelayEnable::ShowLater() {
    co_yield eng::WaitEndOfFrame{};
    co_yield eng::WaitSeconds{DelayTime};
    // The children are listed anew after the wait, so one added meanwhile is activated too.
    for (eng::GameObject* child : gameObject().Children()) {
        child->SetActive(true);
    }
}

ENG_RECORD_DEFINE(DelayEnable, ENG_FIELD(DelayTime))

} // namespace Game
