#pragma once

#include <string>

namespace Game {

class NetDeviceInfo;

// The device's facts from the engine's system information.
class DeviceInfo {
public:
    static NetDeviceInfo CreateNetDeviceInfo();
    // Six lines for the GM panel: model, operating system, processor, cores, memory and graphics memory.
    static std::string GetDeviceInfo();
};

} // namespace Game
