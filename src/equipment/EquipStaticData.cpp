/*
 * Holds the equipment rows in one shared table keyed by ID, which must be loaded before lookups
 * can find anything. Each row also turns its gem hole text into numbers on demand and caches them.
 */
#include "equipment/EquipStaticData.h"

#include <unordered_map>

#include "character/AttributeStaticData.h"
#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(EquipStaticData, ENG_FIELD(ID), ENG_FIELD(SetID), ENG_FIELD(TeamAttribute), ENG_FIELD(Tags),
                  ENG_FIELD(GemHole), ENG_FIELD(SubAttrGroup), ENG_FIELD(SubAttrCount), ENG_FIELD(LevelGroup),
                  ENG_FIELD(AttributeID), ENG_FIELD(LevelAttributeID))

namespace {
std::unordered_map<std::string, std::shared_ptr<EquipStaticData>>& Rows() {
    static std::unordered_map<std::string, std::shared_ptr<EquipStaticData>> rows;
    return rows;
}
} // namespace

void EquipStaticData::InitStaticData(std::string_view text, bool force) {
    TableRowReader::FillKeyed(Rows(), text, force, [](const EquipStaticData& r) { return r.ID; });
}

std::shared_ptr<EquipStaticData> EquipStaticData::GetStaticData(const std::string& id) {
    const auto it = Rows().find(id);
    return it == Rows().end() ? nullptr : it->second;
}

const std::vector<int>& EquipStaticData::HoleList() const {
    if (!holeList_) {
        // Set before parsing, so an empty GemHole also leaves a cached empty list. Once it is set,
        // later changes to GemHole have no effect on the result.
        holeList_ = std::make_shared<std::vector<int>>();
        std::size_t start = 0;
        // "1-2--3" gives 1, 2 and 3. After a trailing dash start equals the size, where substr
        // still returns an empty part, which is skipped.
        while (start <= GemHole.size() && !GemHole.empty()) {
            const auto dash = GemHole.find('-', start);
            const auto part = GemHole.substr(start, dash == std::string::npos ? std::string::npos : dash - start);
            if (!part.empty()) {
                holeList_->push_back(AttributeStaticData::GetInt(part));
            }
            if (dash == std::string::npos) {
                break;
            }
            start = dash + 1;
        }
    }
    return *holeList_;
}

} // namespace Game
