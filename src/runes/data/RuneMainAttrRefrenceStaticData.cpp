/*
 * Resolves a main attribute id and a level to an attribute row scaled by a rate. Rows are grouped
 * by ID, and a lookup searches the group for the level. The groups are emptied at the start of a
 * new run, so InitStaticData has to run again before lookups find anything.
 */
#include "runes/data/RuneMainAttrRefrenceStaticData.h"

#include <utility>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "content/RowGroups.h"
#include "core/RunState.h"

namespace Game {

ENG_RECORD_DEFINE(RuneMainAttrRefrenceStaticData, ENG_FIELD(ID), ENG_FIELD(Level), ENG_FIELD(AttributeID),
                  ENG_FIELD(AttributeRate))

namespace {

// Each rune's rows by ID, in table order.
RowGroups<RuneMainAttrRefrenceStaticData>& MainAttrGroups() {
    // Built on first use, so it is ready even for a caller that runs during static initialization.
    static RowGroups<RuneMainAttrRefrenceStaticData> groups;
    return groups;
}

} // namespace

void RuneMainAttrRefrenceStaticData::InitStaticData(std::string_view text, bool /*force*/) {
    MainAttrGroups().Fill(text, [](const RuneMainAttrRefrenceStaticData& row) { return row.ID; });
}

void RuneMainAttrRefrenceStaticData::Clear() {
    MainAttrGroups().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kRuneMainAttrRefrenceStaticDataEndsWithTheRun =
    RunState::AtNewRun(nullptr, &RuneMainAttrRefrenceStaticData::Clear);
} // namespace

std::shared_ptr<RuneMainAttrRefrenceStaticData> RuneMainAttrRefrenceStaticData::GetStaticData(std::string_view id,
                                                                                              int level) {
    return MainAttrGroups().FindFirst(
        std::string(id), [level](const RuneMainAttrRefrenceStaticData& row) { return row.Level == level; });
}

std::shared_ptr<AttributeStaticData> RuneMainAttrRefrenceStaticData::AttributeStaticData() const {
    AttributeData sum;
    // Looks its own ID and Level up again instead of reading its own fields. If two rows share
    // both, the first one supplies the attribute and rate for either, and a row still held after
    // Clear yields a blank sum.
    if (const auto row = GetStaticData(ID, Level)) {
        // The namespace is needed because this member function has the same name as the class and
        // hides it here.
        sum.CalculateAttr(Game::AttributeStaticData::GetStaticData(row->AttributeID), row->AttributeRate);
    }
    return std::move(sum).TakeRow();
}

} // namespace Game
