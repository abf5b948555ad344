/*
 * Keeps one overlay as the current instance: waking claims the slot, destruction frees it.
 */
#include "quests/TeachingUIControl.h"

#include "engine/core/Ref.h"

namespace Game {

namespace {
eng::Ref<TeachingUIControl>& Current() {
    static eng::Ref<TeachingUIControl> current;
    return current;
}
} // namespace

TeachingUIControl* TeachingUIControl::Instance() {
    return Current().Get();
}

void TeachingUIControl::OnAwake() {
    Current().Reset(this);
}

void TeachingUIControl::OnDestroy() {
    // Tested first because a newer overlay may have taken the slot already.
    if (Current().Get() == this) Current().Reset();
}

ENG_RECORD_DEFINE(TeachingUIControl, ENG_FIELD(SkillTipObject))

} // namespace Game
