/*
 * Stores rune rows in a process-wide map keyed by ID, which InitStaticData fills and GetStaticData
 * reads.
 */
#include "runes/RuneStaticData.h"

#include <unordered_map>

#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(RuneStaticData, ENG_FIELD(ID), ENG_FIELD(SetID), ENG_FIELD(LevelGroup))

namespace {
// The map is created on first use, so it does not depend on the initialization order of other
// globals.
std::unordered_map<std::string, std::shared_ptr<RuneStaticData>>& Rows() {
    static std::unordered_map<std::string, std::shared_ptr<RuneStaticData>> rows;
    return rows;
}
} // namespace

void RuneStaticData::InitStaticData(std::string_view text, bool force) {
    TableRowReader::FillKeyed(Rows(), text, force, [](const RuneStaticData& r) { return r.ID; });
}

// Returns null for an unknown id, so callers must check before dereferencing.
std::shared_ptr<RuneStaticData> RuneStaticData::GetStaticData(const std::string& id) {
    const auto it = Rows().find(id);
    return it == Rows().end() ? nullptr : it->second;
}

} // namespace Game
