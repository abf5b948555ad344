/*
 * Parses the achievement table into two process-wide nested maps, one per platform, and looks rows
 * up in them. Both maps are emptied together before a refill, so rows gone from the new text do
 * not linger.
 */
#include "account/AchievementStaticData.h"

#include "character/TableRowReader.h"

namespace Game {

AchievementStaticData::Map& AchievementStaticData::Services() {
    static Map map;
    return map;
}
AchievementStaticData::Map& AchievementStaticData::Center() {
    static Map map;
    return map;
}
const AchievementStaticData::Map& AchievementStaticData::GameServicesMap() {
    return Services();
}
const AchievementStaticData::Map& AchievementStaticData::GameCenterMap() {
    return Center();
}

void AchievementStaticData::InitStaticData(std::string_view text, bool force) {
    // A table with rows for one platform only leaves the other map empty, so even an unforced call
    // parses it again.
    if (!force && !Services().empty() && !Center().empty()) return;
    Clear();
    for (auto& row : TableRowReader::Read<AchievementStaticData>(text)) {
        Map* map = row->Platform == "GPGS" ? &Services() : row->Platform == "GC" ? &Center() : nullptr;
        // Rows of any other platform are dropped. When bundle id and name repeat, the later row
        // wins.
        if (map) (*map)[row->BundleID][row->Name] = row;
    }
}

void AchievementStaticData::Clear() {
    Services().clear();
    Center().clear();
}

std::shared_ptr<AchievementStaticData> AchievementStaticData::GetStaticData(std::string_view bundleId,
                                                                            std::string_view name) {
    // find, unlike operator[], adds no empty bundle entry for an unknown id.
    auto bundle = Services().find(bundleId);
    if (bundle == Services().end()) return nullptr;
    auto row = bundle->second.find(name);
    return row == bundle->second.end() ? nullptr : row->second;
}

} // namespace Game
