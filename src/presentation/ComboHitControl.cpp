/*
 * Counts hits in a row and shows them, with a close routine that ends the combo. Each ComboHit
 * restarts that routine, so only a pause of the full ComboHitTime resets the count. Awake
 * publishes the counter for Instance, and OnDestroy withdraws it.
 */
#include "presentation/ComboHitControl.h"

#include "content/PublicVariableStaticData.h"
#include "core/EngineHelper.h"
#include "stage/BattleStageControl.h"
#include "stage/StageMissionControl.h"

namespace Game {

namespace {
eng::Ref<ComboHitControl>& LiveCounter() {
    static eng::Ref<ComboHitControl> counter;
    return counter;
}
} // namespace

ComboHitControl* ComboHitControl::Instance() {
    return LiveCounter().Get();
}

bool ComboHitControl::IsActive() {
    ComboHitControl* counter = Instance();
    return counter && counter->gameObject().activeInHierarchy();
}

void ComboHitControl::Awake() {
    LiveCounter().Reset(this);
}

void ComboHitControl::Start() {
    animator_.Reset(gameObject().GetComponent<eng::Animator>());
    Hide();
}

void ComboHitControl::OnDestroy() {
    // Clears the shared reference only if it is still this counter, so a newer one that has taken
    // over in Awake stays reachable.
    if (LiveCounter().Get() == this) LiveCounter().Reset();
}

int ComboHitControl::ComboHit(const std::string& inInfo) {
    // The objects are shown before the animator plays, because Hide has switched them off between
    // combos.
    EngineHelper::SetActivity(ComboObject.Get(), true);
    EngineHelper::SetActivity(ComboHitCriInfo.Get(), true);
    ++ComboNumber;
    if (ComboValue) ComboValue->text = std::to_string(ComboNumber);
    if (ComboHitCriInfo) ComboHitCriInfo->text = inInfo;
    if (auto* stage = BattleStageControl::Instance(); stage && stage->StageMissionControl)
        stage->StageMissionControl->OnHIT(ComboNumber);
    if (eng::Animator* animator = animator_.Get()) {
        animator->SetSpeed(1);
        animator->Play(ShowState, 0, 0);
    }
    // The old routine must be stopped first, or it would reset the count while the new combo is
    // still running.
    StopCoroutine(close_);
    close_ = StartCoroutine(Close());
    return ComboNumber;
}

eng::Routine ComboHitControl::Close() {
    co_yield eng::WaitSeconds{PublicVariableStaticData::ComboHitTime()};
    ComboNumber = 0;
    Hide();
}

void ComboHitControl::Hide() {
    EngineHelper::SetActivity(ComboObject.Get(), false);
    EngineHelper::SetActivity(ComboHitCriInfo.Get(), false);
}

ENG_RECORD_DEFINE(ComboHitControl, ENG_FIELD(ComboValue), ENG_FIELD(ComboObject), ENG_FIELD(ComboHitCriInfo))

} // namespace Game
