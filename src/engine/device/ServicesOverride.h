#pragma once

#include "engine/device/Services.h"

namespace eng::device {

// For tests: while it lives, services set on the locator replace the current ones; when it ends, the services
// from before are back and main-thread work still waiting (which may refer to the replaced services) is
// dropped. It attaches the locator to the engine current at its making, so completions are delivered.
// Overrides may nest; end them in reverse order.
class ServicesOverride {
public:
    ServicesOverride();
    ~ServicesOverride();
    ServicesOverride(const ServicesOverride&) = delete;
    ServicesOverride& operator=(const ServicesOverride&) = delete;

    Services& services() { return Services::Get(); }

private:
    Services::Slots saved_;
};

} // namespace eng::device
