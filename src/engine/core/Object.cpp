/*
 * Gives each object its id from an atomic counter and clears its alive token when the base
 * destructor runs, after the derived ones.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace eng {

namespace {
std::atomic<std::uint64_t> g_nextInstanceId{1};
}

void AliveFlag::Free(Block* block) {
    delete block;
}

Object::Object() : alive_(AliveFlag::Make(true)), instanceId_(g_nextInstanceId.fetch_add(1)) {}

Object::~Object() {
    alive_.Set(false);
}

} // namespace eng
