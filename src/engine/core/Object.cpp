#include "engine/core/Object.h"

#include <atomic>

namespace eng {

namespace {
std::atomic<std::uint64_t> g_nextInstanceId{1};
}

Object::Object() : alive_(std::make_shared<bool>(true)), instanceId_(g_nextInstanceId.fetch_add(1)) {}

Object::~Object() {
    *alive_ = false;
}

} // namespace eng
