/*
 * Keeps the main attribute candidates in one table keyed by ID, which is filled from table text,
 * emptied by Clear and searched by id.
 */
#include "runes/RuneMajorAttrGroupStaticData.h"

#include <unordered_map>

#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(RuneMajorAttrGroupStaticData, ENG_FIELD(ID), ENG_FIELD(GroupID), ENG_FIELD(MainAttrRefrence),
                  ENG_FIELD(Weight))

namespace {
std::unordered_map<std::string, std::shared_ptr<RuneMajorAttrGroupStaticData>>& Map() {
    static std::unordered_map<std::string, std::shared_ptr<RuneMajorAttrGroupStaticData>> map;
    return map;
}
} // namespace

void RuneMajorAttrGroupStaticData::InitStaticData(std::string_view text, bool force) {
    TableRowReader::FillKeyed(Map(), text, force, [](const RuneMajorAttrGroupStaticData& row) { return row.ID; });
}

void RuneMajorAttrGroupStaticData::Clear() {
    Map().clear();
}

std::shared_ptr<RuneMajorAttrGroupStaticData> RuneMajorAttrGroupStaticData::GetStaticData(std::string_view id) {
    // The view is copied into a string because the map's find takes its own key type. An unknown
    // id gives null.
    const auto it = Map().find(std::string(id));
    return it == Map().end() ? nullptr : it->second;
}

} // namespace Game
