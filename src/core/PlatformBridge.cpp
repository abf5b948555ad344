/*
 * Turns a level change into one analytics event per level gained.
 */
#include "core/PlatformBridge.h"

#include <string>

#include "engine/device/Services.h"
#include "engine/device/sdk/Analytics.h"

namespace Game {

void PlatformBridge::Default::LevelUpEvent(int oldLevel, int newLevel) {
    auto& analytics = eng::device::Services::Get().analytics();
    // From 3 to 5 this reports 4 and 5; an equal or lower new level reports nothing.
    for (int level = oldLevel + 1; level <= newLevel; ++level)
        analytics.LogEvent("level_up", {{"level", std::to_string(level)}});
}

} // namespace Game
