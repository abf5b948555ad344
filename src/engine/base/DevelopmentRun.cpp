/*
 * Holds the process-wide flag in one relaxed atomic: it carries its own value and orders no other
 * data.
 */
#include "engine/base/DevelopmentRun.h"

#include <atomic>

namespace eng {
namespace {
std::atomic<bool> on{false};
} // namespace

bool DevelopmentRun::IsOn() {
    return on.load(std::memory_order_relaxed);
}

void DevelopmentRun::Set(bool value) {
    on.store(value, std::memory_order_relaxed);
}

} // namespace eng
