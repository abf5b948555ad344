#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The game-services settings asset "SocialSettings" among the built-in resources. A blank record (its initial
// values) stands in when the asset is missing or invalid.
class SocialSettings {
public:
    static constexpr const char* AssetName = "SocialSettings";

    // The application id whose rows of the achievement table are used.
    std::string BundleID = "com.ovik.projects.zhtw";

    // Loads the asset at first use.
    static SocialSettings& Instance();
};

ENG_RECORD_DECLARE(SocialSettings)

} // namespace Game
