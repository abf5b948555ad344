/*
 * Loads the drop manager rows into one map keyed by ID and looks them up there. Filling, including
 * the reload flag, is left to the shared table reader, which gets the map and the key function. A
 * lookup before loading gives null, just like an id without a row.
 */
#include "items/DropManagerStaticData.h"

#include <unordered_map>

#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(DropManagerStaticData, ENG_FIELD(ID), ENG_FIELD(ShowItemsByDropTag), ENG_FIELD(ShowItemsByItemTag),
                  ENG_FIELD(DescKey), ENG_FIELD(DescTagKey), ENG_FIELD(MainDropMax), ENG_FIELD(IsMergeShow))

namespace {
// Built on first use, so it does not depend on the order in which static objects of different
// source files are initialized.
std::unordered_map<std::string, std::shared_ptr<DropManagerStaticData>>& Rows() {
    static std::unordered_map<std::string, std::shared_ptr<DropManagerStaticData>> rows;
    return rows;
}
} // namespace

void DropManagerStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    TableRowReader::FillKeyed(Rows(), inDataText, IsFouce, [](const DropManagerStaticData& r) { return r.ID; });
}

std::shared_ptr<DropManagerStaticData> DropManagerStaticData::GetStaticData(const std::string& inID) {
    const auto it = Rows().find(inID);
    return it == Rows().end() ? nullptr : it->second;
}

} // namespace Game
