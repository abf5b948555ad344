#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace eng {

// A snapshot of a layer's current or next state. The names view the controller's strings: they stay valid while
// the animator keeps that controller. An empty snapshot (no state) has zero hashes and empty names.
struct AnimatorStateInfo {
    std::string_view name;     // as written in the controller, e.g. "Normal" or "PowerHit.thrown"
    std::string_view fullPath; // "Base Layer.Normal"
    int shortNameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    // 0 at entry, 1 after one pass of the clip; grows past 1 on looping clips, stops at 1 on the others.
    float normalizedTime = 0;
    // Seconds of one pass at the state's speed (clip length / |speed x multiplier|; the clip length at speed 0).
    float length = 0;
    float speed = 1;
    float speedMultiplier = 1;
    bool loop = false;

    bool valid() const { return fullPathHash != 0; }
    // True for the short name, the name as written or the full path.
    bool IsName(std::string_view n) const {
        if (!valid()) return false;
        const int h = AnimatorController::StringToHash(n);
        return h == shortNameHash || h == fullPathHash || n == name;
    }
    bool IsTag(std::string_view tag) const { return valid() && AnimatorController::StringToHash(tag) == tagHash; }
};

// A clip playing on a layer with its blend weight.
struct AnimatorClipInfo {
    std::shared_ptr<AnimationClip> clip;
    float weight = 1;
};

} // namespace eng
