#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace eng {

// Replaces clips of a base controller by slot: a slot is the name of a clip in the base ("MotionFront",
// "MotionLoop", "MotionOnce", ...). States playing a replaced clip take the replacement's length, loop flag and
// events. Changes apply to animators using the override from their next update.
class AnimatorOverride {
public:
    explicit AnimatorOverride(std::shared_ptr<const AnimatorController> base);
    // An override over another override: the same base and a copy of its replacements.
    static std::shared_ptr<AnimatorOverride> Over(const AnimatorOverride& other);

    const std::shared_ptr<const AnimatorController>& base() const { return base_; }

    // Replaces the base clip named `slot`; a null clip restores the original. False (logged) for an unknown slot.
    bool Set(std::string_view slot, std::shared_ptr<AnimationClip> clip);
    // The replacement for a slot, or null when the slot is not replaced (or unknown).
    std::shared_ptr<AnimationClip> Get(std::string_view slot) const;
    // Every base clip with its replacement (null when not replaced), in the base's clip order.
    std::vector<std::pair<std::shared_ptr<AnimationClip>, std::shared_ptr<AnimationClip>>> Overrides() const;
    // The clips animators actually play: each base clip or its replacement.
    std::vector<std::shared_ptr<AnimationClip>> Clips() const;
    // The clip played for base clip index `index` (null for an index out of range).
    const std::shared_ptr<AnimationClip>& Resolve(int index) const;

    // Grows on every change; animators compare it to refresh their clip tables.
    std::uint32_t version() const { return version_; }

private:
    std::shared_ptr<const AnimatorController> base_;
    std::vector<std::shared_ptr<AnimationClip>> replacements_; // one per base clip
    std::uint32_t version_ = 0;
};

} // namespace eng
