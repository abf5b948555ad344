#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The local-notification settings asset "NotificationSettings" among the built-in resources. A record of the
// initial values stands in when the asset is missing or invalid.
class NotificationSettings {
public:
    static constexpr const char* AssetName = "NotificationSettings";

    // The title of every local notification.
    std::string Title = "Quorvane";

    // Loads the asset at first use.
    static NotificationSettings& Instance();
};

ENG_RECORD_DECLARE(NotificationSettings)

} // namespace Game
