/*
 * Holds the gem rows in one map keyed by ID, filled by InitStaticData and read by GetStaticData.
 */
#include "runes/GemStaticData.h"

#include <unordered_map>

#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(GemStaticData, ENG_FIELD(ID), ENG_FIELD(Color))

namespace {
std::unordered_map<std::string, std::shared_ptr<GemStaticData>>& Rows() {
    // Created on first use, so lookups before loading meet an empty map.
    static std::unordered_map<std::string, std::shared_ptr<GemStaticData>> rows;
    return rows;
}
} // namespace

void GemStaticData::InitStaticData(std::string_view text, bool force) {
    TableRowReader::FillKeyed(Rows(), text, force, [](const GemStaticData& r) { return r.ID; });
}

std::shared_ptr<GemStaticData> GemStaticData::GetStaticData(const std::string& id) {
    const auto it = Rows().find(id);
    // An unknown id gives null, which callers must check.
    return it == Rows().end() ? nullptr : it->second;
}

} // namespace Game
