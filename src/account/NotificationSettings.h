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
    // Replaces the process's record (tests); null loads the asset again at the next Instance() (a run's start).
    static void SetInstance(std::shared_ptr<NotificationSettings> settings);
};

ENG_RECORD(NotificationSettings, ENG_FIELD(Title))

} // namespace Game
