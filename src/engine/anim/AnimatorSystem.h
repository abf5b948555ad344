#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace eng {

class Animator;

// Advances every active and enabled animator once per frame after Update (and the frame's routines) and before
// LateUpdate, by the scaled delta, or the unscaled one for animators in unscaled update mode. Animators join
// when enabled and leave when disabled.
class AnimatorSystem : public EngineSystem {
public:
    void OnAfterUpdate() override;

    void Add(Animator* animator);
    void Remove(Animator* animator);
    std::size_t count() const { return count_; }

private:
    void Compact();

    std::vector<Animator*> animators_; // null where one left during an update pass
    std::size_t count_ = 0;
    bool updating_ = false;
    bool holes_ = false;
};

} // namespace eng
