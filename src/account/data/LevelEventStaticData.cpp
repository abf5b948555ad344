/*
 * Keeps the account level rows in one process-wide table and answers which levels an account can
 * reach. Plain lookups ignore version switches; the next-level and maximum-level queries also test
 * each row's VersionControl against the caller's switch text. The maximum is found by repeating
 * the next-level step, so both follow the same rule.
 */
#include "account/data/LevelEventStaticData.h"

#include <charconv>

#include "core/BaseBitData.h"
#include "core/RunState.h"

namespace Game {

StaticTable<LevelEventStaticData, int>& LevelEventStaticData::Table() {
    static StaticTable<LevelEventStaticData, int> table(std::string(TableName),
                                                        [](const LevelEventStaticData& row) { return row.Level; });
    return table;
}

void LevelEventStaticData::InitStaticData(std::string_view text, bool force) {
    Table().Fill(text, force);
}

void LevelEventStaticData::Clear() {
    Table().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kLevelEventStaticDataEndsWithTheRun =
    RunState::AtNewRun(nullptr, &LevelEventStaticData::Clear);
} // namespace

std::size_t LevelEventStaticData::Count() {
    return Table().Size();
}

// Levels past the top are asked for by every walk: no row is a plain answer here, not a fault.
std::shared_ptr<LevelEventStaticData> LevelEventStaticData::GetStaticData(int level) {
    return Table().Find(level);
}

// Level 1 asks for row 0. Unlike the next-level query, this one does not test the row's switches.
std::shared_ptr<LevelEventStaticData> LevelEventStaticData::GetLastStaticData(int level) {
    return GetStaticData(level - 1);
}

std::shared_ptr<LevelEventStaticData> LevelEventStaticData::GetNextStaticData(int level, std::string_view versionInfo) {
    // Testing before the addition keeps level + 1 from overflowing, and makes 9999 the highest
    // level this can return.
    if (level >= MaxLevelWalk) return nullptr;
    auto row = GetStaticData(level + 1);
    return row && row->CheckVersion(versionInfo) ? row : nullptr;
}

std::shared_ptr<LevelEventStaticData> LevelEventStaticData::GetMaxStaticData(int, std::string_view versionInfo) {
    auto row = GetStaticData(1);
    if (!row || !row->CheckVersion(versionInfo)) return nullptr;
    // The walk ends at the first missing or switched-off level: with rows 1, 2, 3 and 5 the result
    // is row 3, since the step to 4 finds nothing.
    for (int level = 1; level < MaxLevelWalk; ++level) {
        auto next = GetNextStaticData(level, versionInfo);
        if (!next) break;
        row = std::move(next);
    }
    return row;
}

bool LevelEventStaticData::CheckVersion(std::string_view versionInfo) const {
    if (VersionControl.empty()) return true;
    const BaseBitData bits(versionInfo);
    std::string_view rest = VersionControl;
    // For "3-x-7" the parts are "3", "x" and "7": switches 3 and 7 must both be set, and "x" is
    // skipped. The last part has no dash after it, so it is tested before the loop ends.
    while (true) {
        const auto dash = rest.find('-');
        const std::string_view part = rest.substr(0, dash);
        int id = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), id);
        if (!part.empty() && ec == std::errc() && end == part.data() + part.size() && !bits.IsContainIndex(id))
            return false;
        if (dash == std::string_view::npos) break;
        rest.remove_prefix(dash + 1);
    }
    return true;
}

ENG_RECORD_DEFINE(LevelEventStaticData, ENG_FIELD(Level), ENG_FIELD(NeedExp), ENG_FIELD(RoleLvRestric),
                  ENG_FIELD(EuipLvRestrict), ENG_FIELD(PetLvRestrict), ENG_FIELD(PetMissionCount),
                  ENG_FIELD(EnergyLimit), ENG_FIELD(EnergyGive), ENG_FIELD(VersionControl))

} // namespace Game
