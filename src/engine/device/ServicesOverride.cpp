/*
 * Copies the slots at the start and puts them back at the end; the copy shares ownership, so
 * replaced services stay alive meanwhile.
 */
#include "engine/device/ServicesOverride.h"

#include "engine/core/Engine.h"

namespace eng::device {

ServicesOverride::ServicesOverride() : saved_(Services::Get().slots_) {
    if (Engine* engine = Engine::TryCurrent()) Services::Attach(*engine);
}

ServicesOverride::~ServicesOverride() {
    Services& services = Services::Get();
    services.queue_.Clear();
    services.slots_ = saved_;
}

} // namespace eng::device
