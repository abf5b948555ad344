/*
 * Reads the engine's device information anew on each call and shapes it either as the record for
 * the server or as text for display.
 */
#include "account/data/DeviceInfo.h"

#include <fmt/format.h>

#include "account/data/NetDeviceInfo.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"

namespace Game {

NetDeviceInfo DeviceInfo::CreateNetDeviceInfo() {
    const auto info = eng::device::Services::Get().device().Info();
    NetDeviceInfo out;
    out.deviceModel = info.model;
    out.operatingSystem = info.operatingSystem;
    out.processorType = info.processorType;
    out.processorCount = info.processorCount;
    // Both memory sizes are taken over in megabytes, a unit the record's field names do not show.
    out.systemMemorySize = info.systemMemoryMB;
    out.graphicsMemorySize = info.graphicsMemoryMB;
    out.deviceUniqueIdentifier = info.uniqueId;
    return out;
}

std::string DeviceInfo::GetDeviceInfo() {
    const auto info = eng::device::Services::Get().device().Info();
    // The placeholders are filled by position, so the arguments must keep the order of the labels;
    // the text ends with a line break.
    return fmt::format("設備型號: {}\n作業系統: {}\n處理器: {}\n核心: {}\n記憶體: {}MB\n顯卡記憶體: {}MB\n", info.model,
                       info.operatingSystem, info.processorType, info.processorCount, info.systemMemoryMB,
                       info.graphicsMemoryMB);
}

} // namespace Game
