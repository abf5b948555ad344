#include "character/StandardStaticData.h"

#include <map>

#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(StandardStaticData, ENG_FIELD(Level), ENG_FIELD(Points))

namespace {
std::map<int, std::shared_ptr<StandardStaticData>>& Rows() {
    static std::map<int, std::shared_ptr<StandardStaticData>> rows;
    return rows;
}
} // namespace

void StandardStaticData::InitStaticData(std::string_view text, bool force) {
    auto& rows = Rows();
    if (!rows.empty() && !force) {
        return;
    }
    rows.clear();
    for (auto& row : TableRowReader::Read<StandardStaticData>(text)) {
        rows[row->Level] = std::move(row);
    }
}

float StandardStaticData::GetFightValueByLV(int level) {
    const auto it = Rows().find(level);
    return it == Rows().end() ? 0.0f : it->second->Points;
}

} // namespace Game
