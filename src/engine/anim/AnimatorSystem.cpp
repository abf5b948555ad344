/*
 * Keeps the enabled animators in a dense array and advances them once per frame. Each animator
 * stores its own index in systemSlot_ (-1 when not listed), which lets Remove find it without a
 * search. While a pass runs, removal only leaves a null, and Compact closes the gaps afterwards.
 */
#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

namespace eng {

void AnimatorSystem::Add(Animator* animator) {
    if (!animator || animator->systemSlot_ >= 0) return;
    animator->systemSlot_ = static_cast<int>(animators_.size());
    animators_.push_back(animator);
    ++count_;
}

void AnimatorSystem::Remove(Animator* animator) {
    if (!animator || animator->systemSlot_ < 0) return;
    const auto slot = static_cast<std::size_t>(animator->systemSlot_);
    animator->systemSlot_ = -1;
    --count_;
    if (slot >= animators_.size() || animators_[slot] != animator) return;
    // Moving the last animator into this slot during a pass could put it behind the loop index,
    // and it would miss its update.
    if (updating_) {
        animators_[slot] = nullptr;
        holes_ = true;
        return;
    }
    if (slot + 1 != animators_.size()) {
        animators_[slot] = animators_.back();
        animators_[slot]->systemSlot_ = static_cast<int>(slot);
    }
    animators_.pop_back();
}

void AnimatorSystem::Compact() {
    std::size_t out = 0;
    for (auto* a : animators_) {
        if (!a) continue;
        a->systemSlot_ = static_cast<int>(out);
        animators_[out++] = a;
    }
    animators_.resize(out);
    holes_ = false;
}

void AnimatorSystem::OnAfterUpdate() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    updating_ = true;
    // Animators enabled during the pass (by events or behaviours) wait for the next frame.
    const std::size_t n = animators_.size();
    // Indexed because Advance may lead to Add, whose push_back can reallocate the array and
    // invalidate iterators.
    for (std::size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i];
        if (!a) continue;
        a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
    }
    updating_ = false;
    if (holes_) Compact();
}

} // namespace eng
