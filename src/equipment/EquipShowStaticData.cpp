#include "equipment/EquipShowStaticData.h"

#include <unordered_map>

#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(EquipShowStaticData, ENG_FIELD(ID), ENG_FIELD(EquipName), ENG_FIELD(PuppetPartNames))

namespace {
std::unordered_map<std::string, std::shared_ptr<EquipShowStaticData>>& Rows() {
    static std::unordered_map<std::string, std::shared_ptr<EquipShowStaticData>> rows;
    return rows;
}
} // namespace

void EquipShowStaticData::InitStaticData(std::string_view text, bool force) {
    TableRowReader::FillKeyed(Rows(), text, force, [](const EquipShowStaticData& r) { return r.ID; });
}

std::shared_ptr<EquipShowStaticData> EquipShowStaticData::GetStaticData(const std::string& id) {
    const auto it = Rows().find(id);
    return it == Rows().end() ? nullptr : it->second;
}

std::vector<std::string> EquipShowStaticData::EquipNameList() const {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (true) {
        const auto dash = EquipName.find('-', start);
        names.push_back(EquipName.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
        if (dash == std::string::npos) {
            return names;
        }
        start = dash + 1;
    }
}

} // namespace Game
