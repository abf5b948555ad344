#include "combat/MissileChain.h"

#include <utility>

#include "engine/base/Log.h"

namespace Game {

MissileChain::MissileChain(std::string skillID) : skillID_(std::move(skillID)) {}

bool MissileChain::AdmitFollowUps(int count, int generation, std::string_view templateName) {
    if (stopped_) return false;
    if (live_ + (count > 1 ? count : 1) <= kMaxLiveMissiles) return true;
    // Stopped for good: a chain held at the bound would go on multiplying into every missile that finishes.
    stopped_ = true;
    eng::log::Warning("skill {}: the follow-ups of missile {} multiply past {} live missiles (generation {}); the "
                      "chain makes no more",
                      eng::log::Outside(skillID_), eng::log::Outside(templateName), kMaxLiveMissiles, generation);
    return false;
}

void MissileChain::Leave() {
    if (live_ > 0) --live_;
}

} // namespace Game
