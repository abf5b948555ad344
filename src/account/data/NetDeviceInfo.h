/*
 * Carries the device facts that DeviceInfo::CreateNetDeviceInfo copies from the engine into a
 * reflected record.
 */
#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The device record of "AccountHandler.DeviceInfo".
class NetDeviceInfo {
public:
    std::string deviceModel;
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 0;
    // This and graphicsMemorySize are in megabytes, as the engine reports them; 0 is the value
    // before filling.
    int systemMemorySize = 0;
    int graphicsMemorySize = 0;
    std::string deviceUniqueIdentifier;
};

ENG_RECORD(NetDeviceInfo, ENG_FIELD(deviceModel), ENG_FIELD(operatingSystem), ENG_FIELD(processorType),
           ENG_FIELD(processorCount), ENG_FIELD(systemMemorySize), ENG_FIELD(graphicsMemorySize),
           ENG_FIELD(deviceUniqueIdentifier))

} // namespace Game
