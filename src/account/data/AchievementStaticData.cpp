/*
 * Splits one achievement table into two lookup tables by platform, filled together by
 * InitStaticData and emptied together by Clear, which is also registered with RunState for a new
 * run. Both tables are static locals built on first use, and the public map getters expose them as
 * const.
 */
#include "account/data/AchievementStaticData.h"

#include "character/data/TableRowReader.h"
#include "core/RunState.h"

namespace Game {

namespace {
AchievementStaticData::Table::KeyOf KeyOfRow() {
    return [](const AchievementStaticData& row) { return std::pair(row.BundleID, row.Name); };
}
} // namespace

AchievementStaticData::Table& AchievementStaticData::Services() {
    static Table table(std::string(TableName), KeyOfRow());
    return table;
}
AchievementStaticData::Table& AchievementStaticData::Center() {
    static Table table(std::string(TableName), KeyOfRow());
    return table;
}
const AchievementStaticData::Table& AchievementStaticData::GameServicesMap() {
    return Services();
}
const AchievementStaticData::Table& AchievementStaticData::GameCenterMap() {
    return Center();
}

void AchievementStaticData::InitStaticData(std::string_view text, bool force) {
    // One empty table is enough to load again: text with only GPGS rows leaves the other table
    // empty, so the next unforced call reads its text anew.
    if (!force && !Services().Empty() && !Center().Empty()) return;
    Clear();
    for (auto& row : TableRowReader::Read<AchievementStaticData>(text)) {
        // Rows of any other platform are dropped.
        Table* table = row->Platform == "GPGS" ? &Services() : row->Platform == "GC" ? &Center() : nullptr;
        if (table) table->Add(std::move(row));
    }
}

void AchievementStaticData::Clear() {
    Services().Clear();
    Center().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kAchievementStaticDataEndsWithTheRun =
    RunState::AtNewRun(nullptr, &AchievementStaticData::Clear);
} // namespace

std::shared_ptr<AchievementStaticData> AchievementStaticData::GetStaticData(std::string_view bundleId,
                                                                            std::string_view name) {
    // Searches only the GPGS table; GC rows are reached through GameCenterMap.
    return Services().Find(std::pair(std::string(bundleId), std::string(name)));
}

ENG_RECORD_DEFINE(AchievementStaticData, ENG_FIELD(Platform), ENG_FIELD(BundleID), ENG_FIELD(Name),
                  ENG_FIELD(AchievementID))

} // namespace Game
