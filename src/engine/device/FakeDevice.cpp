/*
 * Fills in a plausible phone with fixed values, so tests need to set only the facts they care
 * about.
 */
#include "engine/device/FakeDevice.h"

namespace eng::device {

FakeDevice::FakeDevice() {
    info.model = "Test Phone";
    info.operatingSystem = "Android OS 13 / API-33";
    info.processorType = "ARM64 FP ASIMD AES";
    info.processorCount = 8;
    info.processorFrequencyMHz = 2400;
    info.systemMemoryMB = 4096;
    info.graphicsMemoryMB = 1024;
    info.uniqueId = "0123456789abcdef0123456789abcdef";
}

} // namespace eng::device
