#pragma once

#include "engine/device/ServicesOverride.h"
#include "support/EngineTest.h"

namespace device_test {

// A fresh engine with the device services attached; services set during the test are undone afterwards.
class DeviceFixture : public gc_test::EngineTest {
protected:
    eng::device::Services& services() { return override_.services(); }

private:
    eng::device::ServicesOverride override_;
};

} // namespace device_test
