#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "content/StaticTable.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A row of the platform achievement table "StaticData/Achievement". Rows of platform "GPGS" go to the
// game-services table, rows of "GC" to the other platform's; each is keyed by bundle id and name.
class AchievementStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/Achievement";

    std::string Platform;
    std::string BundleID;
    std::string Name;
    std::string AchievementID;

    using Table = StaticTable<AchievementStaticData, std::pair<std::string, std::string>>;

    // Skips only when not forced and both maps hold rows.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    // The game-services row, or none.
    static std::shared_ptr<AchievementStaticData> GetStaticData(std::string_view bundleId, std::string_view name);
    static const Table& GameServicesMap();
    static const Table& GameCenterMap();

private:
    static Table& Services();
    static Table& Center();
};

ENG_RECORD_DECLARE(AchievementStaticData)

} // namespace Game
