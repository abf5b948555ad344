#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of the platform achievement table "StaticData/Achievement". Rows of platform "GPGS" go to the
// game-services map, rows of "GC" to the other platform's; each map is keyed by bundle id, then by name.
class AchievementStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/Achievement";

    std::string Platform;
    std::string BundleID;
    std::string Name;
    std::string AchievementID;

    using Map =
        std::map<std::string, std::map<std::string, std::shared_ptr<AchievementStaticData>, std::less<>>, std::less<>>;

    // Skips only when not forced and both maps hold rows.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    // The game-services row, or none.
    static std::shared_ptr<AchievementStaticData> GetStaticData(std::string_view bundleId, std::string_view name);
    static const Map& GameServicesMap();
    static const Map& GameCenterMap();

private:
    static Map& Services();
    static Map& Center();
};

ENG_RECORD(AchievementStaticData, ENG_FIELD(Platform), ENG_FIELD(BundleID), ENG_FIELD(Name), ENG_FIELD(AchievementID))

} // namespace Game
