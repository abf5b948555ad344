/*
 * Maps each platform to a fixed lowercase name held in static storage, so callers need not free
 * it.
 */
#include "engine/device/Device.h"

namespace eng::device {

const char* PlatformName(Platform platform) {
    switch (platform) {
    case Platform::Desktop:
        return "desktop";
    case Platform::Editor:
        return "editor";
    case Platform::Android:
        return "android";
    case Platform::IPhone:
        return "iphone";
    }
    // Reached only by a value outside the enumerators.
    return "desktop";
}

} // namespace eng::device
